/*
 * Turns the movement of a suspension joint into a slide of this object. onEnable puts a pivot
 * above the object and records where the joint stands; follow compares the joint with that record
 * and writes the difference as a local offset.
 */
#include "game/wheels/lineral_absorber.h"

#include "game/wheels/steering.h"
#include "game/wheels/vector_operator.h"
#include "game/wheels/vehicle.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

Vector3 LineralAbsorber::jointPositionInRoot() const {
  // Measured against the root, so the vehicle's own travel does not count as suspension movement.
  // Needs both root and joint.
  return VectorOperator::getLocalPosition(root->transform(), joint->transform().position());
}

void LineralAbsorber::onEnable() {
  GameObject* r = findRoot();
  root = r;
  if (Vehicle* v = r->getComponent<Vehicle>()) steering = v->steering.get();
  if (!pivotInserted_) {
    // A parent at the follower's own place, so that its local offset is a pure slide.
    pivotInserted_ = true;
    GameObject& self = gameObject();
    GameObject* oldParent = self.parent();
    GameObject& pivot = world().createObject("LineralAbsorberPivot", oldParent);
    pivot.transform().setPosition(transform().position());
    pivot.transform().setRotation(transform().rotation());
    self.setParent(&pivot, true);
  }
  // Measured at each enable: the joint's position at that moment becomes the zero of the slide.
  if (joint) jointStartPosition = jointPositionInRoot();
}

void LineralAbsorber::follow() {
  if (!joint || !root || !body) return;
  Vector3 up = steering ? steering->transform().up() : root->transform().up();
  transform().setRotation(Quaternion::lookRotation(body->transform().forward(), up));
  Vector3 current = jointPositionInRoot();
  Vector3 moved = current - jointStartPosition;
  float d = moved.magnitude();
  float sign = Vector3::dot(moved, joint->transform().forward()) >= 0 ? 1.0f : -1.0f;
  // The offset is in the pivot's frame, so the slide runs along the pivot's z axis, whatever
  // rotation was set above.
  transform().setLocalPosition({0, 0, sign * d});
}

REGISTER_COMPONENT(LineralAbsorber, Absorber) {
  t.field("joint", &LineralAbsorber::joint)
      .field("parameters", &LineralAbsorber::parameters)
      .field("oldParameters", &LineralAbsorber::oldParameters)
      .field("root", &LineralAbsorber::root)
      .field("steering", &LineralAbsorber::steering)
      .field("jointStartPosition", &LineralAbsorber::jointStartPosition);
}

}  // namespace game
