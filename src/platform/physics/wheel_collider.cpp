/*
 * Ties a wheel component to the physics system and answers queries from the backend wheel.
 * Enabling looks up the world's Physics and registers there; disabling, destroying and destruction
 * go back through the pointer stored then. While wheel_ is null, each query falls back to a
 * neutral result.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_field_codecs.h"

namespace platform {

// onDestroy() leaves physics_ set, so a wheel destroyed through it reaches remove() again here. A
// wheel that was never enabled has no physics_ and skips the call.
WheelCollider::~WheelCollider() {
  if (physics_) physics_->remove(*this);
  physics_ = nullptr;
}

float WheelCollider::rpm() const { return wheel_ ? wheel_->rpm() : 0; }
bool WheelCollider::isGrounded() const { return wheel_ && wheel_->enabled() && wheel_->isGrounded(); }

// On false, hit is left exactly as the caller passed it.
bool WheelCollider::getGroundHit(WheelHit& hit) const {
  WheelGroundHit g;
  if (!wheel_ || !wheel_->enabled() || !wheel_->getGroundHit(g)) return false;
  hit.point = g.point;
  hit.normal = g.normal;
  hit.forwardDir = g.forwardDir;
  hit.sidewaysDir = g.sidewaysDir;
  hit.force = g.force;
  hit.forwardSlip = g.forwardSlip;
  hit.sidewaysSlip = g.sidewaysSlip;
  // The cast relies on user() of a backend collider holding the platform Collider; the hit's
  // collider is null when the backend reports none.
  hit.collider = g.collider ? static_cast<Collider*>(g.collider->user()) : nullptr;
  return true;
}

void WheelCollider::getWorldPose(Vector3& position, Quaternion& rotation) const {
  if (wheel_) {
    wheel_->getWorldPose(position, rotation);
  } else {
    // Without a backend wheel the pose comes from the object alone, so steering, spin and
    // suspension travel do not show in it.
    position = transform().transformPoint(center);
    rotation = transform().rotation();
  }
}

void WheelCollider::onEnable() {
  physics_ = &world().system<Physics>();
  physics_->add(*this);
}
void WheelCollider::onDisable() {
  if (physics_) physics_->disable(*this);
}
void WheelCollider::onDestroy() {
  if (physics_) physics_->remove(*this);
}

REGISTER_COMPONENT(WheelCollider, platform::Collider) {
  t.field("center", &WheelCollider::center)
      .field("radius", &WheelCollider::radius)
      .field("mass", &WheelCollider::mass)
      .field("suspensionDistance", &WheelCollider::suspensionDistance)
      .field("wheelDampingRate", &WheelCollider::wheelDampingRate)
      .field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
      .field("suspensionSpring", &WheelCollider::suspensionSpring)
      .field("forwardFriction", &WheelCollider::forwardFriction)
      .field("sidewaysFriction", &WheelCollider::sidewaysFriction)
      .field("motorTorque", &WheelCollider::motorTorque)
      .field("brakeTorque", &WheelCollider::brakeTorque)
      .field("steerAngle", &WheelCollider::steerAngle);
}

}  // namespace platform
