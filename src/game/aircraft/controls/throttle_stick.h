#pragma once
// The throttle lever: turns about its axis by the throttle input (0 to 1) from its initial pose.
#include "game/aircraft/controls/input_controller.h"
#include "platform/core/component.h"
#include "platform/math/quaternion.h"

namespace game {

class ThrottleStick : public platform::Component {
 public:
  float MaxDeflectionDegrees = 15;
  platform::Vector3 ThrottleAxis{1, 0, 0};
  InputController Controller;
  platform::Quaternion InitialRotation{};

  void start() override;
  void update() override;
};

}  // namespace game
