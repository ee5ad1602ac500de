/*
 * Enabling fixes the root, the spring and the up sign, and follow then uses them in each late
 * update. The rotation is rebuilt from the body's forward and the root's up, so the body's roll is
 * not taken over.
 */
#include "game/wheels/angular_absorber.h"

#include "game/wheels/spring.h"
#include "game/wheels/steering.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

void AngularAbsorber::onEnable() {
  GameObject* r = findRoot();
  root = r;
  if (body) springDetail = body->gameObject().getComponent<Spring>();
  // Keeps the authored side: a part tilted 120 degrees from the root's up has a dot product of
  // -0.5 and gets -1.
  upDirection = Vector3::dot(transform().up(), r->transform().up()) >= 0 ? 1.0f : -1.0f;
  if (springDetail && connectedBody) {
    // A steering pivot above takes precedence over the root as the spring's upper object.
    Steering* pivot = gameObject().getComponentInParent<Steering>();
    GameObject* upper = pivot ? &pivot->gameObject() : r;
    springDetail->SetParent(upper, &gameObject());
  }
}

void AngularAbsorber::follow() {
  if (!root || !body) return;
  transform().setRotation(Quaternion::lookRotation(body->transform().forward(), root->transform().up() * upDirection));
}

REGISTER_COMPONENT(AngularAbsorber, Absorber) {
  t.field("joint", &AngularAbsorber::joint)
      .field("springDetail", &AngularAbsorber::springDetail)
      .field("upDirection", &AngularAbsorber::upDirection)
      .field("parameters", &AngularAbsorber::parameters)
      .field("oldParameters", &AngularAbsorber::oldParameters)
      .field("root", &AngularAbsorber::root);
}

}  // namespace game
