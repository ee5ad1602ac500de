#pragma once
// A physically built vehicle: a body rigid body, wheels on hinge motors and a steering pivot.
// The controller's inputs become speed commands here (velocityMPS for the driven wheels and a
// decaying brakeVelocityMPS while braking), and each physics step the body is kept from sliding
// sideways and its roll and yaw are damped.
#include <string>
#include <vector>

#include "game/wheels/parameter_codec.h"
#include "game/wheels/steering.h"
#include "game/wheels/wheel.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace game {

class VehicleUserController;

class Vehicle : public platform::Component {
 public:
  struct Parameters {
    float maxVelocityMPS = 0;
    float acceleration = 0;  // m/s^2: how fast the speed command changes
    float horsepower = 0;
    float mass = 0;
    bool operator==(const Parameters&) const = default;
    static auto members(Parameters& p) {
      return std::array{ParameterMember{"maxVelocityMPS", &p.maxVelocityMPS},
                        ParameterMember{"acceleration", &p.acceleration}, ParameterMember{"horsepower", &p.horsepower},
                        ParameterMember{"mass", &p.mass}};
    }
  };

  platform::Ref<platform::Rigidbody> body;
  platform::Ref<platform::Collider> bodyCollider;
  platform::Ref<platform::GameObject> centerOfMass;
  Parameters parameters;
  Parameters oldParameters;
  // Run after every frame (wheels and suspension followers subscribe).
  platform::Signal<> OnUpdade;
  platform::Ref<VehicleUserController> vehicleController;
  Steering::Parameters steeringParameter;
  std::vector<Wheel::Parameters> wheelsParameters;
  platform::Ref<Steering> steering;
  std::vector<platform::Ref<Wheel>> wheels;
  float velocityMPS = 0;
  float brakeVelocityMPS = 0;
  // Read-only state, refreshed after every frame: the body's speed; whether it slides (faster
  // than 2.5 m/s in a direction far off the way it points: sideways or backward); and its
  // attitude in degrees: the heading (clockwise from the world's forward axis seen from above,
  // within [-180, 180]), how far the nose points above the horizon (pitch) and how far it
  // leans over to its right side (roll; negative: to its left).
  float speedMPS = 0;
  bool isSliding = false;
  float heading = 0;
  float pitch = 0;
  float roll = 0;

  void Accelerate(float unitSpeed);
  void ForceAccelerate(float force);
  void FrontBrake(float value01);
  void BackBrake(float value01);
  void SlowDown();
  void StartBrake(bool isFront);
  void EndBrake(bool isFront);
  void RotateSteering(float unitSpeed);
  void NormalizeSteering();
  void StopControl();
  void ForceStopControl();
  platform::Signal<>::Id addOnUpdate(platform::Signal<>::Handler handler) { return OnUpdade.add(std::move(handler)); }
  void removeOnUpdate(platform::Signal<>::Id id) { OnUpdade.remove(id); }

  // Authoring: copy the steering and wheel parameters into the parts.
  void SetSteering();
  void SetWheels();

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void lateUpdate() override;

 protected:
  // Enables or disables the steering pivots, suspension followers and wheels under the vehicle.
  void enableParts(bool on);

 private:
  float stepTime() const;
  void driveMotorWheels();
};

}  // namespace game

WHEELS_PARAMETER_CODEC(game::Vehicle::Parameters, "Vehicle.Parameters")
