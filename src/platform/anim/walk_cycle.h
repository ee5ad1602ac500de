#pragma once
// Swings the legs and arms of a figure while its object walks. The limbs are the children
// named "LeftLeg", "RightLeg", "LeftArm" and "RightArm", each with its origin on the hip or the
// shoulder; they turn about their local x axis, the legs against each other and each arm
// against the leg on its side. The pace follows the distance walked (`strideLength` metres a
// full cycle of two steps) and the swing grows with the speed up to `swingDegrees` at
// `walkingSpeed`; a figure that stands still eases back to standing straight.
#include <array>

#include "platform/core/component.h"
#include "platform/math/vector3.h"

namespace platform {

class Transform;

class WalkCycle : public Component {
 public:
  float strideLength = 1.5f;
  float swingDegrees = 32;
  float walkingSpeed = 1.4f;
  // State: where in the cycle the figure is (radians) and its smoothed ground speed.
  float phase = 0;
  float speed = 0;

  void start() override;
  void lateUpdate() override;
  // The swing the limbs have now, in degrees (0 while standing).
  float swing() const;

 private:
  std::array<Transform*, 4> limbs_{};  // left leg, right leg, left arm, right arm
  Vector3 last_{};
  bool placed_ = false;
};

}  // namespace platform
