#pragma once
// The rider on a vehicle: the animated figure, held on by inverse kinematics, with a ragdoll
// twin that takes over when he is thrown off. Each physics step the figure leans against the
// vehicle's roll by a few degrees.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Animator;
}

namespace game {

class DriverPhysics;
class Steering;
class Vehicle;
class VehicleUserController;

class Driver : public platform::Component {
 public:
  platform::Ref<DriverPhysics> driverPhysics;
  platform::Ref<VehicleUserController> vehicleController;
  platform::Ref<Steering> steering;
  platform::Ref<Vehicle> vehicle;
  platform::Ref<platform::GameObject> driverIK;
  platform::Ref<platform::GameObject> driver;
  platform::Ref<platform::Animator> animator;
  float deltaAngleOfRoll = 5;
  float angleOfRollDirection = 1;
  float angleOfRoll = 0;

  // The rider becomes a ragdoll (thrown off).
  void ActivatePhysics();

  void awake() override;
  void fixedUpdate() override;

 protected:
  // The controller is there and enabled: the rider acts only then.
  bool controlled() const;
  float stepTime() const;
  // Set by awake when the rider cannot work (no vehicle or no steering pivot).
  bool disabledAtAwake_ = false;
};

}  // namespace game
