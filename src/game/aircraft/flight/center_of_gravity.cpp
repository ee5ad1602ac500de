/*
 * Finds the aircraft root at start, then copies this object's local position to the root rigid
 * body as its centre of mass.
 */
#include "game/aircraft/flight/center_of_gravity.h"

#include "game/aircraft/flight/aircraft_body.h"
#include "platform/core/type_registry.h"
#include "platform/physics/rigidbody.h"

namespace game {

void CenterOfGravity::start() { Parent = &hierarchyRoot(gameObject()); }

void CenterOfGravity::update() {
  platform::GameObject* root = Parent.get();
  if (!root) return;
  auto* rb = root->getComponent<platform::Rigidbody>();
  if (!rb) return;
  platform::Vector3 local = transform().localPosition();
  // Comparing first means the body is told only when the marker has moved or the stored value
  // differs.
  if (rb->centerOfMass != local) {
    rb->centerOfMass = local;
    rb->setCenterOfMass(local);
  }
}

}  // namespace game

using game::CenterOfGravity;
REGISTER_COMPONENT(CenterOfGravity, game::AircraftAttachment) {}
