#pragma once
// The rider's crash sensor: a collider with its own rigid body on the rider. Any contact with the
// outside world throws the rider off as a ragdoll and takes the player's control away; 3 s later
// the rider is put back (once the vehicle stands upright) and 3 s after that the sensor re-arms.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class Collider;
}

namespace game {

class Driver;
class DriverPhysics;
class Vehicle;

class CrashChecker : public platform::Component {
 public:
  platform::Ref<Driver> driver;
  platform::Ref<Vehicle> vehicle;
  platform::Ref<DriverPhysics> driverPhysics;
  bool isActive = false;
  std::vector<platform::Ref<platform::MeshRenderer>> renders;
  platform::Ref<platform::Collider> checker;

  platform::Routine Resset();
  platform::Routine WaitAndResset();
  platform::Routine WaitAndActivate();
  // Alpha of every renderer's colour: 1 when true, else 0.
  void MakeTransparent(bool visible);

  void awake() override;
  void onCollisionEnter(platform::Collision& collision) override;

  // The sensor's own rigid body.
  void setOwnBodyKinematic(bool kinematic);
};

}  // namespace game
