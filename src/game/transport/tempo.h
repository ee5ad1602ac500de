#pragma once
// Turns its object to look at `target` every frame (story cameras, figures facing a vehicle).
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class tempo : public platform::Component {
 public:
  platform::Ref<platform::GameObject> target;
  void update() override;
};

}  // namespace game
