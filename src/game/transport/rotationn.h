#pragma once
// Turns its object about the local y axis, `RotationL` degrees per second.
#include "platform/core/component.h"

namespace game {

class Rotationn : public platform::Component {
 public:
  float RotationL = 0;
  void update() override;
};

}  // namespace game
