#pragma once
// The steering pivot of a vehicle. Its angle (degrees, positive to the left) is turned by the
// player's input and returned to the centre when the input is released. With a hinge joint on
// the pivot, the joint's motor (with the parameters' torque) servoes the pivot to the angle each
// physics step, so the pivot is steered physically (the joint's axis is chosen so that a positive
// angle turns left); without one the pivot's local rotation follows the angle about its up axis.
#include <string>

#include "game/wheels/parameter_codec.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"

namespace platform {
class HingeJoint;
class Rigidbody;
}  // namespace platform

namespace game {

class Steering : public platform::Component {
 public:
  struct Parameters {
    std::string name;
    float torque = 0;    // spring of the steering joint, N m per radian
    float velocity = 0;  // degrees per second at full input
    float damper = 0;
    float limit = 0;  // degrees either side
    float mass = 0;
    bool sameValues(const Parameters& o) const {
      return torque == o.torque && velocity == o.velocity && damper == o.damper && limit == o.limit && mass == o.mass;
    }
    static auto members(Parameters& p) {
      return std::array{ParameterMember{"name", &p.name},         ParameterMember{"torque", &p.torque},
                        ParameterMember{"velocity", &p.velocity}, ParameterMember{"damper", &p.damper},
                        ParameterMember{"limit", &p.limit},       ParameterMember{"mass", &p.mass}};
    }
  };

  Parameters parameters;
  float angle = 0;
  // 1 normally; the motorbike rider lowers it toward -1 to counter-steer while drifting.
  float driftFactor = 1;

  // Input in [-1, 1]: the angle moves by step time x input x driftFactor x velocity, within
  // [-limit, limit].
  void Rotate(float input);
  // Back toward the centre at half the full rate; exactly 0 once within 1 degree.
  void Normalize();
  // Writes the parameters into the pivot's joint and body.
  void applyParameters();

  void awake() override;
  void fixedUpdate() override;

 private:
  void applyAngle();
  float stepTime() const;
  platform::Quaternion restRotation_{};
};

}  // namespace game

WHEELS_PARAMETER_CODEC(game::Steering::Parameters, "Steering.Parameters")
