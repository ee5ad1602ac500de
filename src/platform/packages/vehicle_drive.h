#pragma once
// The vehicle-physics package's arcade drive for the game's cars and trucks: each physics step
// the "Vertical" axis sets the speed along the vehicle's heading (up to `maxSpeed` forwards,
// half of it in reverse, eased at `acceleration`), and the "Horizontal" axis turns it while it
// moves. A kinematic (frozen) vehicle is left alone.
#include "platform/core/component.h"

namespace platform {

class VehicleDrive : public Component {
 public:
  float maxSpeed = 12;      // metres per second
  float acceleration = 8;   // metres per second per second
  float turnRate = 60;      // degrees per second at full lock
  // State.
  float speed = 0;

  void fixedUpdate() override;
};

}  // namespace platform
