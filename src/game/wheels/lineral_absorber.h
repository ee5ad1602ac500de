#pragma once
// The follower of a sliding suspension (fork or shock on a configurable joint): it keeps facing
// along the body with the steering pivot's up as its up, and slides along its own forward axis
// by as much as the joint has moved from its start position.
#include <string>

#include "game/wheels/absorber.h"
#include "game/wheels/parameter_codec.h"
#include "platform/math/vector3.h"

namespace platform {
class ConfigurableJoint;
}

namespace game {

class Steering;

class LineralAbsorber : public Absorber {
 public:
  struct Parameters {
    std::string name;
    float force = 0;
    float damper = 0;
    float limit = 0;
    float mass = 0;
    bool operator==(const Parameters&) const = default;
    static auto members(Parameters& p) {
      return std::array{ParameterMember{"name", &p.name}, ParameterMember{"force", &p.force},
                        ParameterMember{"damper", &p.damper}, ParameterMember{"limit", &p.limit},
                        ParameterMember{"mass", &p.mass}};
    }
  };

  platform::Ref<platform::ConfigurableJoint> joint;
  Parameters parameters;
  Parameters oldParameters;
  platform::Ref<platform::GameObject> root;
  platform::Ref<Steering> steering;
  platform::Vector3 jointStartPosition{};

  void onEnable() override;

 protected:
  void follow() override;

 private:
  platform::Vector3 jointPositionInRoot() const;
  bool pivotInserted_ = false;
};

}  // namespace game

WHEELS_PARAMETER_CODEC(game::LineralAbsorber::Parameters, "LineralAbsorber.Parameters")
