#pragma once
// One wheel: a rigid body on a hinge joint whose motor the wheel drives. A motor wheel keeps its
// motor on and is driven toward the vehicle's speed command; a wheel without a motor turns its
// motor on only while its brake is held, so that it is held to the speed command it is given.
// A wheel under a steering pivot is a front wheel.
#include <string>

#include "game/wheels/parameter_codec.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class HingeJoint;
}

namespace game {

class Steering;

class Wheel : public platform::Component {
 public:
  struct Parameters {
    std::string name;
    bool useMotor = false;
    bool useBrake = false;
    float mass = 0;
    float deltaThickness = 0;
    float deltaRadius = 0;
    std::string physicMaterial;
    static auto members(Parameters& p) {
      return std::array{ParameterMember{"name", &p.name},
                        ParameterMember{"useMotor", &p.useMotor},
                        ParameterMember{"useBrake", &p.useBrake},
                        ParameterMember{"mass", &p.mass},
                        ParameterMember{"deltaThickness", &p.deltaThickness},
                        ParameterMember{"deltaRadius", &p.deltaRadius},
                        ParameterMember{"physicMaterial", &p.physicMaterial}};
    }
  };

  Parameters parameters;
  float horsepower = 0;  // this wheel's share of the vehicle's power
  float maxVelocityMPS = 0;
  float velocityMPS = 0;  // the speed command last applied
  bool isBraking = false;
  // Read-only: the wheel touched something outside its own vehicle in the last physics step.
  bool isGrounded = false;

  // A new speed command (m/s along the ground); applied when it changed and is within the
  // wheel's speed limit.
  void SetVelocity(float velocity);
  void StartBrake();
  void EndBrake();
  // Motor target 0: the wheel is held still.
  void StopControl();

  bool isFront() const { return steering_ != nullptr; }
  // Half the wheel object's world height.
  float radius() const;
  // (horsepower x 746 W) / maxVelocityMPS; 0 without a speed limit.
  float tractionForce() const;
  platform::HingeJoint* joint() const;

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;
  void onCollisionEnter(platform::Collision& collision) override;
  void onCollisionStay(platform::Collision& collision) override;

 private:
  void applyMotor();
  void touched(const platform::Collision& collision);
  Steering* steering_ = nullptr;
  platform::Ref<platform::GameObject> vehicleRoot_;
};

}  // namespace game

WHEELS_PARAMETER_CODEC(game::Wheel::Parameters, "Wheel.Parameters")
