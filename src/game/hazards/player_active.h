#pragma once
// Switches to one of the player's two characters when that character arrives.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class PlayerActive : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> Player;
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
