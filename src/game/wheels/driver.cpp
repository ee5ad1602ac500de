/*
 * Finds the parts a rider needs, keeps his ragdoll off until ActivatePhysics, and tilts him
 * against the vehicle's roll. awake gathers the references, starting from the vehicle above this
 * object, and prepares the ragdoll; fixedUpdate relies on them and does nothing while the
 * controller is missing or disabled. ActivatePhysics hands over to DriverPhysics, and nothing here
 * switches back.
 */
#include "game/wheels/driver.h"

#include "game/wheels/driver_physics.h"
#include "game/wheels/rider_balance.h"
#include "game/wheels/steering.h"
#include "game/wheels/vehicle.h"
#include "game/wheels/vehicle_user_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

namespace {
// Smallest dot product of the vehicle's up and world up at which the rider still leans, a tilt of
// about 78 degrees.
constexpr float kUpright = 0.2f;
constexpr float kRollSmoothing = 3;  // per second
}  // namespace

float Driver::stepTime() const { return static_cast<float>(world().time().fixedDeltaTime()); }

bool Driver::controlled() const { return vehicleController && vehicleController->enabled(); }

void Driver::awake() {
  animator = getComponent<Animator>();
  vehicle = gameObject().getComponentInParent<Vehicle>();
  if (!vehicle || !vehicle->steering) {
    // Tells a derived awake, such as MotoDriver's, to stop too, since awake returns nothing it
    // could test.
    disabledAtAwake_ = true;
    setEnabled(false);
    return;
  }
  GameObject& root = vehicle->gameObject();
  steering = vehicle->steering.get();
  vehicleController = gameObject().getComponentInParent<VehicleUserController>();
  if (!driverPhysics) driverPhysics = root.getComponentInChildren<DriverPhysics>(true);

  // The ragdoll never collides with its own vehicle or with the rider's crash sensor.
  if (driverPhysics) {
    Physics& physics = world().system<Physics>();
    std::vector<Collider*> sensors;
    for (Collider* c : root.getComponentsInChildren<Collider>(true))
      if (c->gameObject().getComponent("CrashChecker")) sensors.push_back(c);
    for (Collider* c : driverPhysics->gameObject().getComponentsInChildren<Collider>(true)) {
      if (vehicle->bodyCollider) physics.ignoreCollision(*c, *vehicle->bodyCollider);
      for (Collider* s : sensors) physics.ignoreCollision(*c, *s);
    }
    // OnAwake fills the lists that SetActive goes through, so it has to come first.
    driverPhysics->OnAwake();
    driverPhysics->SetActive(false);
  }
  driverIK = root.find("DriverIK");
  driver = root.find("Driver");
}

void Driver::ActivatePhysics() {
  if (driverPhysics) driverPhysics->SetActive(true);
}

void Driver::fixedUpdate() {
  if (!controlled() || !vehicle) return;
  const Transform& vt = vehicle->transform();
  if (Vector3::dot(vt.up(), Vector3::up()) < kUpright) return;
  // In a slide, as when tipped too far, the last roll is kept and not eased back.
  if (vehicle->body && rider_balance::isSliding(vehicle->body->velocity(), vt.forward())) return;
  float target =
      rider_balance::counterRollTarget(Vector3::dot(vt.right(), Vector3::up()), angleOfRollDirection, deltaAngleOfRoll);
  // With a 0.02 s step this closes 6 percent of the gap each time: from 0 toward 5 it gives 0.3,
  // then 0.582.
  angleOfRoll = mathf::lerp(angleOfRoll, target, stepTime() * kRollSmoothing);
  // Replaces the whole local rotation, so any other local turn given to this object is lost.
  transform().setLocalRotation(Quaternion::angleAxis(angleOfRoll, Vector3::forward()));
}

REGISTER_COMPONENT(Driver, platform::Component) {
  t.field("driverPhysics", &Driver::driverPhysics)
      .field("vehicleController", &Driver::vehicleController)
      .field("steering", &Driver::steering)
      .field("vehicle", &Driver::vehicle)
      .field("driverIK", &Driver::driverIK)
      .field("driver", &Driver::driver)
      .field("animator", &Driver::animator)
      .field("deltaAngleOfRoll", &Driver::deltaAngleOfRoll)
      .field("angleOfRollDirection", &Driver::angleOfRollDirection)
      .field("angleOfRoll", &Driver::angleOfRoll)
      .operation("ActivatePhysics", &Driver::ActivatePhysics);
}

}  // namespace game
