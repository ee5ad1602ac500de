#pragma once
// The follower of a swinging suspension (swing arm on a hinge joint): it keeps facing along the
// body with the vehicle's up (or down, when authored upside down) as its up, and hangs the
// visible spring between the vehicle (or the steering pivot above it) and itself.
#include <string>

#include "game/wheels/absorber.h"
#include "game/wheels/parameter_codec.h"

namespace platform {
class HingeJoint;
}

namespace game {

class Spring;

class AngularAbsorber : public Absorber {
 public:
  struct Parameters {
    std::string name;
    float torque = 0;
    float damper = 0;
    float limit = 0;
    float mass = 0;
    bool operator==(const Parameters&) const = default;
    static auto members(Parameters& p) {
      return std::array{ParameterMember{"name", &p.name}, ParameterMember{"torque", &p.torque},
                        ParameterMember{"damper", &p.damper}, ParameterMember{"limit", &p.limit},
                        ParameterMember{"mass", &p.mass}};
    }
  };

  platform::Ref<platform::HingeJoint> joint;
  platform::Ref<Spring> springDetail;
  float upDirection = 1;
  Parameters parameters;
  Parameters oldParameters;
  platform::Ref<platform::GameObject> root;

  void onEnable() override;

 protected:
  void follow() override;
};

}  // namespace game

WHEELS_PARAMETER_CODEC(game::AngularAbsorber::Parameters, "AngularAbsorber.Parameters")
