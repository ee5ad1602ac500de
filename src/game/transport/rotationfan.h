#pragma once
// Spins its object about the local x axis (wheels), `RotationSpeed` degrees per second.
#include "platform/core/component.h"

namespace game {

class rotationfan : public platform::Component {
 public:
  float RotationSpeed = 0;
  void update() override;
};

}  // namespace game
