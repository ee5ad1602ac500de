/*
 * Runs each crash as a cycle around isActive. A contact clears it, hands the rider to the ragdoll
 * and starts WaitAndResset(), which goes through Resset() to WaitAndActivate(), where it is set
 * again. Contacts in between are ignored. awake() prepares this by collecting the parts under the
 * vehicle's root and excluding the colliders found there from what the sensor can hit.
 */
#include "game/hazards/crash_checker.h"

#include "game/hazards/upright.h"
#include "game/wheels/driver.h"
#include "game/wheels/driver_physics.h"
#include "game/wheels/vehicle.h"
#include "game/wheels/vehicle_user_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

namespace {
constexpr double kResetDelay = 3;  // seconds from the crash to putting the rider back
constexpr double kBlindTime = 3;   // seconds after a reset before the sensor re-arms

// The vehicle above the sensor bounds the search, so objects that merely share a parent with the
// vehicle stay out of it; without a vehicle the topmost object is used.
GameObject& rootOf(Component& c) {
  Vehicle* v = c.gameObject().getComponentInParent<Vehicle>();
  return v ? v->gameObject() : c.transform().root().gameObject();
}
}  // namespace

void CrashChecker::awake() {
  checker = getComponent<Collider>();
  GameObject& root = rootOf(*this);
  if (checker) {
    Physics& physics = world().system<Physics>();
    // Without these exclusions the sensor would take touching the rider's own body or the vehicle
    // for a crash.
    for (Collider* c : root.getComponentsInChildren<Collider>(true))
      if (c != checker.get()) physics.ignoreCollision(*c, *checker);
  }
  isActive = true;
  renders.clear();
  for (MeshRenderer* r : root.getComponentsInChildren<MeshRenderer>(true)) renders.emplace_back(r);
  driver = root.getComponentInChildren<Driver>(true);
  vehicle = root.getComponentInChildren<Vehicle>(true);
  driverPhysics = root.getComponentInChildren<DriverPhysics>(true);
}

void CrashChecker::setOwnBodyKinematic(bool kinematic) {
  // A kinematic sensor follows the rider; the joint that carries it while it is dynamic would
  // otherwise tie the vehicle to a body that cannot move, so it rests meanwhile.
  for (ConfigurableJoint* j : gameObject().getComponents<ConfigurableJoint>()) j->setEnabled(!kinematic);
  for (HingeJoint* j : gameObject().getComponents<HingeJoint>()) j->setEnabled(!kinematic);
  if (auto* body = getComponent<Rigidbody>()) body->setKinematic(kinematic);
}

void CrashChecker::onCollisionEnter(Collision&) {
  if (!isActive) return;
  // Cleared before anything else, so a second contact during the same crash returns at the test
  // above.
  isActive = false;
  // With no controller there is nobody to take control from or give it back to: the sensor
  // switches itself off and isActive stays false.
  if (!driver || !driver->vehicleController) {
    setEnabled(false);
    return;
  }
  VehicleUserController& control = *driver->vehicleController;
  control.StopControl();
  control.setEnabled(false);
  // Stops a wait that may still be running, so that only one reset is pending.
  stopRoutine("WaitAndResset");
  startRoutine("WaitAndResset");
  if (checker) checker->setEnabled(false);
  setOwnBodyKinematic(true);
  driver->ActivatePhysics();
}

Routine CrashChecker::WaitAndResset() {
  co_await seconds(kResetDelay);
  // The flag may have been set again during the wait, in which case there is nothing left to
  // reset.
  if (!isActive) {
    Routine reset = Resset();
    co_await reset;
  }
}

// Also registered as a routine of its own, so it repeats the isActive test instead of relying on
// WaitAndResset(). The wait below has no time limit: a vehicle that stays overturned keeps the
// rider off, while a missing vehicle ends the wait at once.
Routine CrashChecker::Resset() {
  if (isActive) co_return;
  while (vehicle && upright::of(vehicle->transform()) < upright::kOverturned) co_await nextFrame();
  // The blind time counts from the reset, not from the crash: a vehicle upright again only 5 s
  // after the crash is reset then, and the sensor re-arms at 8 s.
  stopRoutine("WaitAndActivate");
  startRoutine("WaitAndActivate");
  if (driver && driver->vehicleController) {
    driver->vehicleController->StopControl();
    driver->vehicleController->setEnabled(true);
  }
  // The collider is live again from here, but isActive is still false, so touching the ground
  // while the rider is put back does not count as a crash.
  if (checker) checker->setEnabled(true);
  setOwnBodyKinematic(false);
  if (driverPhysics) driverPhysics->SetActive(false);
}

Routine CrashChecker::WaitAndActivate() {
  co_await seconds(kBlindTime);
  isActive = true;
}

void CrashChecker::MakeTransparent(bool visible) {
  for (auto& r : renders)
    if (r) r->color.a = visible ? 1.0f : 0.0f;
}

REGISTER_COMPONENT(CrashChecker, platform::Component) {
  t.field("driver", &CrashChecker::driver)
      .field("vehicle", &CrashChecker::vehicle)
      .field("driverPhysics", &CrashChecker::driverPhysics)
      .field("isActive", &CrashChecker::isActive)
      .field("checker", &CrashChecker::checker)
      .routine("Resset", &CrashChecker::Resset)
      .routine("WaitAndResset", &CrashChecker::WaitAndResset)
      .routine("WaitAndActivate", &CrashChecker::WaitAndActivate)
      .operation("MakeTransparent", &CrashChecker::MakeTransparent);
}

}  // namespace game
