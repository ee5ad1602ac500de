#pragma once
// A menu button that opens a screen by scene name (for screens no other button leads to).
#include <string>

#include "platform/core/component.h"

namespace game {

class SceneLink : public platform::Component {
 public:
  void Open(std::string sceneName);
};

}  // namespace game
