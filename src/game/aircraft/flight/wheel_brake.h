#pragma once
// The brake of the wheel collider on the same object: full brake torque while the brake button
// is held.
#include "game/aircraft/controls/input_controller.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class WheelCollider;
}

namespace game {

class WheelBrake : public platform::Component {
 public:
  float BrakeTorque = 10000;
  InputController Controller;
  platform::Ref<platform::WheelCollider> Wheel;

  void start() override;
  void update() override;
};

}  // namespace game
