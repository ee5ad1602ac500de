/*
 * Registers a configurable joint with the world's Physics system and packs its fields into the
 * settings the backend joint takes. The component builds no joint itself: Physics does so during
 * its sync, once the bodies are up to date, and stores the result in joint_. On later syncs it
 * compares settings() with what the joint holds and sends only differences.
 */
#include "platform/physics/configurable_joint.h"

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_field_codecs.h"
#include "platform/physics/rigidbody.h"

namespace platform {

ConfigurableJoint::~ConfigurableJoint() {
  // Covers a component destroyed without onDestroy(); after that call physics_ is null and nothing
  // happens.
  if (physics_) physics_->remove(*this);
}

ConfigurableSettings ConfigurableJoint::settings() const {
  // Physics uses this copy both to create the joint and to detect edits, so a field left out here
  // would never reach the simulation. connectedBody is absent because a change of body rebuilds
  // the joint instead of updating it.
  ConfigurableSettings s;
  s.anchor = anchor;
  s.axis = axis;
  s.secondaryAxis = secondaryAxis;
  s.autoConfigureConnectedAnchor = autoConfigureConnectedAnchor;
  s.connectedAnchor = connectedAnchor;
  s.xMotion = xMotion;
  s.yMotion = yMotion;
  s.zMotion = zMotion;
  s.angularXMotion = angularXMotion;
  s.angularYMotion = angularYMotion;
  s.angularZMotion = angularZMotion;
  s.linearLimit = linearLimit;
  s.lowAngularXLimit = lowAngularXLimit;
  s.highAngularXLimit = highAngularXLimit;
  s.angularYLimit = angularYLimit;
  s.angularZLimit = angularZLimit;
  s.xDrive = xDrive;
  s.yDrive = yDrive;
  s.zDrive = zDrive;
  s.angularXDrive = angularXDrive;
  s.angularYZDrive = angularYZDrive;
  s.targetPosition = targetPosition;
  s.targetVelocity = targetVelocity;
  s.targetRotation = targetRotation;
  s.enableCollision = enableCollision;
  return s;
}

void ConfigurableJoint::onEnable() {
  physics_ = &world().system<Physics>();
  // Only lists the joint; joint_ stays null until the next sync finds a live body on this object.
  physics_->add(*this);
}
void ConfigurableJoint::onDisable() {
  // Destroys the backend joint but keeps the component listed, so that a later sync can build a
  // new one.
  if (physics_) physics_->disable(*this);
}
void ConfigurableJoint::onDestroy() {
  // Unlike disabling, this also takes the component off the list and clears physics_.
  if (physics_) physics_->remove(*this);
}

REGISTER_COMPONENT(ConfigurableJoint, platform::Component) {
  t.field("connectedBody", &ConfigurableJoint::connectedBody)
      .field("anchor", &ConfigurableJoint::anchor)
      .field("axis", &ConfigurableJoint::axis)
      .field("secondaryAxis", &ConfigurableJoint::secondaryAxis)
      .field("autoConfigureConnectedAnchor", &ConfigurableJoint::autoConfigureConnectedAnchor)
      .field("connectedAnchor", &ConfigurableJoint::connectedAnchor)
      .field("xMotion", &ConfigurableJoint::xMotion)
      .field("yMotion", &ConfigurableJoint::yMotion)
      .field("zMotion", &ConfigurableJoint::zMotion)
      .field("angularXMotion", &ConfigurableJoint::angularXMotion)
      .field("angularYMotion", &ConfigurableJoint::angularYMotion)
      .field("angularZMotion", &ConfigurableJoint::angularZMotion)
      .field("linearLimit", &ConfigurableJoint::linearLimit)
      .field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit)
      .field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit)
      .field("angularYLimit", &ConfigurableJoint::angularYLimit)
      .field("angularZLimit", &ConfigurableJoint::angularZLimit)
      .field("xDrive", &ConfigurableJoint::xDrive)
      .field("yDrive", &ConfigurableJoint::yDrive)
      .field("zDrive", &ConfigurableJoint::zDrive)
      .field("angularXDrive", &ConfigurableJoint::angularXDrive)
      .field("angularYZDrive", &ConfigurableJoint::angularYZDrive)
      .field("targetPosition", &ConfigurableJoint::targetPosition)
      .field("targetVelocity", &ConfigurableJoint::targetVelocity)
      .field("targetRotation", &ConfigurableJoint::targetRotation)
      .field("enableCollision", &ConfigurableJoint::enableCollision);
}

}  // namespace platform
