#pragma once
// Turns its object to face `player` every frame.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class Lookat : public platform::Component {
 public:
  platform::Ref<platform::GameObject> player;

  void update() override;
};

}  // namespace game
