/*
 * Lets the derived follower move first and then raises OnUpdade, so subscribers read the new pose.
 * Without a connectedBody both are skipped.
 */
#include "game/wheels/absorber.h"

#include "game/wheels/vehicle.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

void Absorber::lateUpdate() {
  if (!connectedBody) return;
  follow();
  CallUpdate();
}

GameObject* Absorber::findRoot() const {
  Vehicle* v = gameObject().getComponentInParent<Vehicle>();
  // With no Vehicle found, the top of the hierarchy serves as the root.
  return v ? &v->gameObject() : &transform().root().gameObject();
}

REGISTER_COMPONENT(Absorber, platform::Component) {
  t.field("body", &Absorber::body)
      .field("connectedBody", &Absorber::connectedBody)
      .operation("CallUpdate", &Absorber::CallUpdate);
}

}  // namespace game
