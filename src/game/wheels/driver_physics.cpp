/*
 * Swaps the rider's animated figure for a physical one and back. OnAwake records the renderers and
 * objects of both figures, and the colliders and bodies under this component's own object.
 * SetActive walks those lists, so it must run after OnAwake to reach them. Switching on also
 * passes the vehicle's motion to rootBody.
 */
#include "game/wheels/driver_physics.h"

#include <algorithm>

#include "game/wheels/driver.h"
#include "game/wheels/vehicle.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

namespace {

template <class T>
void collect(GameObject& root, std::vector<Ref<T>>& out) {
  // Emptied first, so that a second OnAwake does not double the entries.
  out.clear();
  for (T* c : root.getComponentsInChildren<T>(true)) out.emplace_back(c);
}

// Depth first, the object itself first: the order both figures share.
void collectObjects(GameObject& g, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(&g);
  for (auto& ch : g.children()) collectObjects(*ch, out);
}

}  // namespace

void DriverPhysics::OnAwake() {
  if (driverPhysics) collect(*driverPhysics, ragdollRender);
  if (driver) collect(driver->gameObject(), driverRender);
  collect(gameObject(), colliders);
  collect(gameObject(), bodyes);
  // collectObjects only appends, because it calls itself, so its lists are cleared here.
  driverTransforms.clear();
  ragdollTransforms.clear();
  if (driver) collectObjects(driver->gameObject(), driverTransforms);
  if (driverPhysics) collectObjects(*driverPhysics, ragdollTransforms);
}

void DriverPhysics::SetActive(bool value) {
  active_ = value;
  for (auto& r : ragdollRender)
    if (r) r->setEnabled(value);
  for (auto& r : driverRender)
    if (r) r->setEnabled(!value);
  for (auto& c : colliders)
    if (c) c->setEnabled(value);
  for (auto& b : bodyes)
    if (b) b->setKinematic(!value);
  if (driverPhysics && driver) {
    Transform& rider = driver->transform();
    driverPhysics->transform().setLocalPosition(rider.localPosition());
    driverPhysics->transform().setLocalRotation(rider.localRotation());
  }
  // Objects are paired by index alone, and a surplus in the longer list is left as it is: 20 and
  // 18 entries give 18 copies. The pose is copied when switching off as well.
  size_t n = std::min(driverTransforms.size(), ragdollTransforms.size());
  for (size_t i = 0; i < n; ++i) {
    if (!driverTransforms[i] || !ragdollTransforms[i]) continue;
    Transform& from = driverTransforms[i]->transform();
    Transform& to = ragdollTransforms[i]->transform();
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
  }
  if (!value || !rootBody || !driver || !driver->vehicle || !driver->vehicle->body) return;
  Vehicle& v = *driver->vehicle;
  Vector3 from = v.centerOfMass ? v.centerOfMass->transform().position() : v.body->worldCenterOfMass();
  // The offset is cut to length 1, so the spin counts as if rootBody were one metre from the
  // centre: 2 rad/s adds at most 2 m/s.
  Vector3 direction = (rootBody->transform().position() - from).normalized();
  rootBody->setVelocity(v.body->velocity() + Vector3::cross(v.body->angularVelocity(), direction));
}

REGISTER_COMPONENT(DriverPhysics, platform::Component) {
  t.field("driver", &DriverPhysics::driver)
      .field("driverPhysics", &DriverPhysics::driverPhysics)
      .field("rootBody", &DriverPhysics::rootBody)
      .field("crashChecker", &DriverPhysics::crashChecker)
      .operation("OnAwake", &DriverPhysics::OnAwake)
      .operation("SetActive", &DriverPhysics::SetActive);
}

}  // namespace game
