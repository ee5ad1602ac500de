/*
 * Registers a hinge with the world's Physics system, packs its fields into backend settings and
 * reads the angle and speed back. Physics builds the joint during its sync and rebuilds it when
 * either body changes; other edits are found by comparing settings().
 */
#include "platform/physics/hinge_joint.h"

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_field_codecs.h"
#include "platform/physics/rigidbody.h"

namespace platform {

HingeJoint::~HingeJoint() {
  if (physics_) physics_->remove(*this);
}

HingeSettings HingeJoint::settings() const {
  // Every field the simulation should follow must be copied here, since edits are noticed only
  // through this copy.
  HingeSettings s;
  s.anchor = anchor;
  s.axis = axis;
  s.autoConfigureConnectedAnchor = autoConfigureConnectedAnchor;
  s.connectedAnchor = connectedAnchor;
  s.useMotor = useMotor;
  s.motor = motor;
  s.useSpring = useSpring;
  s.spring = spring;
  s.useLimits = useLimits;
  s.limits = limits;
  s.enableCollision = enableCollision;
  return s;
}

// Reads zero while there is no backend joint: before the first sync, when disabled, or without a
// live body.
float HingeJoint::angle() const { return joint_ ? joint_->angle() : 0; }
float HingeJoint::velocity() const { return joint_ ? joint_->velocity() : 0; }

void HingeJoint::onEnable() {
  physics_ = &world().system<Physics>();
  physics_->add(*this);
}
void HingeJoint::onDisable() {
  // The joint is destroyed but the component stays listed, so a later sync can rebuild it.
  if (physics_) physics_->disable(*this);
}
void HingeJoint::onDestroy() {
  if (physics_) physics_->remove(*this);
}

REGISTER_COMPONENT(HingeJoint, platform::Component) {
  t.field("connectedBody", &HingeJoint::connectedBody)
      .field("anchor", &HingeJoint::anchor)
      .field("axis", &HingeJoint::axis)
      .field("autoConfigureConnectedAnchor", &HingeJoint::autoConfigureConnectedAnchor)
      .field("connectedAnchor", &HingeJoint::connectedAnchor)
      .field("useMotor", &HingeJoint::useMotor)
      .field("motor", &HingeJoint::motor)
      .field("useSpring", &HingeJoint::useSpring)
      .field("spring", &HingeJoint::spring)
      .field("useLimits", &HingeJoint::useLimits)
      .field("limits", &HingeJoint::limits)
      .field("enableCollision", &HingeJoint::enableCollision);
}

}  // namespace platform
