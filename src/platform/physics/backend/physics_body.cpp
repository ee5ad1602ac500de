/*
 * Implements the body on top of a btRigidBody reached through its CollisionHolder. Bullet places a
 * body's frame at the centre of mass while callers work with the object's pivot, so poses are
 * shifted by `appliedCom_` on the way in and out. Changes of mass, centre, inertia or kinematic
 * state go through applyMassProperties(), which recomputes what was not set by hand and rewrites
 * the Bullet side without moving the object. Forces and velocity changes wake the body and are
 * ignored while it is kinematic.
 */
#include "platform/physics/backend/physics_body.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/backend/internal/bullet_convert.h"
#include "platform/physics/backend/internal/bullet_shape.h"
#include "platform/physics/backend/internal/collision_holder.h"
#include "platform/physics/backend/physics_scene.h"

namespace platform {

PhysicsCollider::PhysicsCollider() = default;
PhysicsCollider::~PhysicsCollider() = default;

PhysicsPose PhysicsCollider::worldPose() const {
  if (body_) return body_->pose() * pose_;
  return pose_;
}

void PhysicsCollider::worldBounds(Vector3& min, Vector3& max) const {
  btVector3 lo, hi;
  bt_->shape->getAabb(toBt(worldPose()), lo, hi);
  min = fromBt(lo);
  max = fromBt(hi);
}

PhysicsBody::~PhysicsBody() = default;

// Null until the body has a holder; the cast holds because a body's own holder stores a
// btRigidBody.
btRigidBody* CollisionHolder::rigidBodyOf(const PhysicsBody& body) {
  return body.holder_ ? static_cast<btRigidBody*>(body.holder_->object.get()) : nullptr;
}

Vector3 PhysicsBody::accumulatedForce() const { return fromBt(CollisionHolder::rigidBodyOf(*this)->getTotalForce()); }
Vector3 PhysicsBody::accumulatedTorque() const { return fromBt(CollisionHolder::rigidBodyOf(*this)->getTotalTorque()); }
void PhysicsBody::clearForces() { CollisionHolder::rigidBodyOf(*this)->clearForces(); }

void CollisionHolder::setInWorld(bool in) {
  inWorld = in;
  if (kind == kBody && body) body->inWorld_ = in;
}

PhysicsPose PhysicsBody::pose() const {
  // Uses `appliedCom_`, not `com_`: setCenterOfMass() changes `com_` before Bullet's frame has
  // followed. With an applied offset of (0, 1, 0) and no rotation, a Bullet origin at y = 3 gives
  // a pivot at y = 2.
  return fromBt(CollisionHolder::rigidBodyOf(*this)->getWorldTransform()) * PhysicsPose{-appliedCom_, {}};
}

void PhysicsBody::setPose(const PhysicsPose& p) {
  auto* rb = CollisionHolder::rigidBodyOf(*this);
  btTransform t = toBt(p * PhysicsPose{appliedCom_, {}});
  rb->setWorldTransform(t);
  ++poseEdits_;
  // For a kinematic body the interpolation transform stays behind on purpose: Bullet derives the
  // sweep velocity from the gap between the two.
  if (!kinematic_) rb->setInterpolationWorldTransform(t);
  // Refreshes the broadphase box now, so that queries made before the next step find the body at
  // its new place.
  if (holder_->inWorld) CollisionHolder::worldOf(*scene_).updateSingleAabb(rb);
  rb->activate(true);
}

void PhysicsBody::teleport(const PhysicsPose& p) {
  setPose(p);
  auto* rb = CollisionHolder::rigidBodyOf(*this);
  // Closes the gap setPose() leaves for a kinematic body, so the next step sees no movement and
  // gives it no velocity.
  rb->setInterpolationWorldTransform(rb->getWorldTransform());
}

Vector3 PhysicsBody::velocity() const { return fromBt(CollisionHolder::rigidBodyOf(*this)->getLinearVelocity()); }
void PhysicsBody::setVelocity(Vector3 v) {
  if (kinematic_) return;
  CollisionHolder::rigidBodyOf(*this)->setLinearVelocity(toBt(v));
  CollisionHolder::rigidBodyOf(*this)->activate(true);
}
Vector3 PhysicsBody::angularVelocity() const {
  return fromBt(CollisionHolder::rigidBodyOf(*this)->getAngularVelocity());
}
void PhysicsBody::setAngularVelocity(Vector3 w) {
  if (kinematic_) return;
  float m = w.magnitude();
  // Shortens the vector but keeps its axis: with a limit of 7, a spin of 14 rad/s is halved.
  if (m > maxAngularVelocity_) w = w * (maxAngularVelocity_ / m);
  CollisionHolder::rigidBodyOf(*this)->setAngularVelocity(toBt(w));
  CollisionHolder::rigidBodyOf(*this)->activate(true);
}
Vector3 PhysicsBody::pointVelocity(Vector3 p) const {
  auto* rb = CollisionHolder::rigidBodyOf(*this);
  // Despite its name, the Bullet call takes an offset from the centre of mass in world axes.
  return fromBt(rb->getVelocityInLocalPoint(toBt(p) - rb->getCenterOfMassPosition()));
}
Vector3 PhysicsBody::worldCenterOfMass() const {
  return fromBt(CollisionHolder::rigidBodyOf(*this)->getCenterOfMassPosition());
}

void PhysicsBody::setMass(float mass) {
  if (!std::isfinite(mass)) return;
  // The floor keeps a dynamic body's mass above zero, which Bullet would take to mean an immovable
  // body.
  mass_ = mass > 1e-7f ? mass : 1e-7f;
  applyMassProperties();
}
void PhysicsBody::setCenterOfMass(Vector3 local) {
  com_ = local;
  comSet_ = true;
  applyMassProperties();
}
void PhysicsBody::resetCenterOfMass() {
  comSet_ = false;
  applyMassProperties();
}
void PhysicsBody::setInertiaTensor(Vector3 m) {
  inertia_ = {std::fabs(m.x), std::fabs(m.y), std::fabs(m.z)};
  inertiaSet_ = true;
  applyMassProperties();
}
void PhysicsBody::resetInertiaTensor() {
  inertiaSet_ = false;
  applyMassProperties();
}

void PhysicsBody::applyMassProperties() {
  auto* rb = CollisionHolder::rigidBodyOf(*this);
  if (!rb) return;
  // Must be read before `appliedCom_` changes below, as pose() relies on the offset Bullet's frame
  // still has.
  PhysicsPose objectPose = pose();
  // Where a kinematic body was at the last step: Bullet takes its velocity for the next step
  // from there to where setPose has put it since.
  PhysicsPose previousPose = fromBt(rb->getInterpolationWorldTransform()) * PhysicsPose{-appliedCom_, {}};
  CollisionHolder& h = *holder_;
  float total = 0;
  Vector3 weighted{};
  for (auto* c : h.children) {
    float v = colliderVolume(*c);
    total += v;
    // Colliders share the mass by volume, so each centroid counts by its volume: volumes 1 and 3
    // centred at x = 0 and x = 4 put the centre at x = 3.
    weighted += c->pose_.transformPoint(c->volumeCentre_) * v;
  }
  if (!comSet_) com_ = total > 0 ? weighted / total : Vector3{};

  if (!inertiaSet_) {
    if (h.children.empty() || total <= 0) {
      // Without any volume to go by, the body gets the moments of a solid cube with 1 m sides,
      // mass / 6 about each axis.
      inertia_ = Vector3{1, 1, 1} * (mass_ / 6.0f);
    } else {
      btMatrix3x3 sum;
      sum.setValue(0, 0, 0, 0, 0, 0, 0, 0, 0);
      for (auto* c : h.children) {
        float v = colliderVolume(*c);
        float m = mass_ * v / total;
        btVector3 local;
        c->bt_->shape->calculateLocalInertia(m, local);
        btMatrix3x3 r(toBt(c->pose_.rotation));
        btMatrix3x3 diag;
        diag.setValue(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
        // Turns the collider's own moments into the object's axes before they are summed.
        btMatrix3x3 rotated = r * diag * r.transpose();
        btVector3 d = toBt(c->pose_.transformPoint(c->volumeCentre_) - com_);
        btMatrix3x3 shift;
        float dd = d.length2();
        // Parallel axis theorem: a part of mass m at offset d adds m * (|d|^2 * I - d * d^T). For
        // m = 3 and d = (0, 2, 0) that is 12 about x and z and nothing about y.
        shift.setValue(dd - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(), dd - d.y() * d.y(),
                       -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(), dd - d.z() * d.z());
        for (int i = 0; i < 3; ++i)
          for (int k = 0; k < 3; ++k) sum[i][k] += rotated[i][k] + shift[i][k] * m;
      }
      // Only the diagonal goes on, since setMassProps() takes three moments about the body's own
      // axes.
      inertia_ = {sum[0][0], sum[1][1], sum[2][2]};
    }
  }
  for (size_t i = 0; i < h.children.size(); ++i) {
    PhysicsCollider* c = h.children[i];
    // Children are placed relative to the centre of mass, the compound's origin. The false puts
    // off the bounds update, which is done once after the loop.
    h.compound->updateChildTransform(static_cast<int>(i), toBt(PhysicsPose{-com_, {}} * c->pose_), false);
  }
  h.compound->recalculateLocalAabb();
  if (kinematic_) {
    // Zero mass gives Bullet a zero inverse mass, so contacts cannot push a kinematic body;
    // `mass_` is kept for the return to dynamic.
    rb->setMassProps(0, btVector3(0, 0, 0));
  } else {
    rb->setMassProps(mass_, toBt(inertia_));
  }
  rb->updateInertiaTensor();
  // Uses the new offset with the old object pose, so the pivot stays where it was while Bullet's
  // frame moves.
  btTransform t = toBt(objectPose * PhysicsPose{com_, {}});
  appliedCom_ = com_;
  rb->setWorldTransform(t);
  ++poseEdits_;
  // A new centre of mass moves the body's frame, not the body: a kinematic body keeps the move
  // it is making (and so its velocity), a dynamic one keeps its velocity as it is.
  rb->setInterpolationWorldTransform(kinematic_ ? toBt(previousPose * PhysicsPose{com_, {}}) : t);
  // Has to follow setMassProps(): Bullet stores gravity as a force worked out from the mass at the
  // time of the call.
  applyGravity();
}

void PhysicsBody::applyGravity() {
  auto* rb = CollisionHolder::rigidBodyOf(*this);
  if (useGravity_ && !kinematic_) {
    rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(toBt(scene_->gravity()));
  } else {
    // The flag matters as well as the zero: without it Bullet would put the world's gravity back
    // whenever the body is added to the world.
    rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(btVector3(0, 0, 0));
  }
}

void PhysicsBody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  auto* rb = CollisionHolder::rigidBodyOf(*this);
  bool wasIn = holder_->inWorld;
  // Bullet classes a body by its flags when it is added, so the body is taken out while they
  // change and added again afterwards.
  if (wasIn) CollisionHolder::worldOf(*scene_).removeRigidBody(rb);
  holder_->setInWorld(false);
  kinematic_ = kinematic;
  rb->setLinearVelocity(btVector3(0, 0, 0));
  rb->setAngularVelocity(btVector3(0, 0, 0));
  rb->clearForces();
  int flags = rb->getCollisionFlags();
  if (kinematic) {
    rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced, because Bullet's plain setter leaves a body in DISABLE_DEACTIVATION as it is.
    rb->forceActivationState(neverSleep_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  }
  // Needs `kinematic_` already updated, as that decides between zero mass and `mass_`.
  applyMassProperties();
  if (wasIn) {
    CollisionHolder::worldOf(*scene_).addRigidBody(rb);
    holder_->setInWorld(true);
    applyGravity();
  }
  rb->activate(true);
}

void PhysicsBody::setUseGravity(bool use) {
  useGravity_ = use;
  applyGravity();
  wakeUp();
}

void PhysicsBody::setDrag(float drag) {
  drag_ = std::isfinite(drag) && drag > 0 ? drag : 0;
  // No real step has length zero, so this marks the Bullet damping factors as out of date.
  dampingDt_ = 0;
}
void PhysicsBody::setAngularDrag(float drag) {
  angularDrag_ = std::isfinite(drag) && drag > 0 ? drag : 0;
  dampingDt_ = 0;
}

void PhysicsBody::applyDamping(float dt) {
  // Bullet scales velocities by (1 - d)^dt; choose d so that one step scales by 1 - drag * dt.
  auto factor = [dt](float drag) {
    // With drag 2 and dt 0.02, keep is 0.96 and d is 1 - 0.96^50, about 0.87; Bullet's 0.13^0.02
    // then gives 0.96 again. Once drag * dt reaches 1 the velocity is gone in one step. dt must be
    // above zero.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    float d = 1.0f - std::pow(keep, 1.0f / dt);
    return std::clamp(d, 0.0f, 1.0f);
  };
  CollisionHolder::rigidBodyOf(*this)->setDamping(factor(drag_), factor(angularDrag_));
  dampingDt_ = dt;
}

void PhysicsBody::setMaxAngularVelocity(float w) {
  if (std::isfinite(w) && w >= 0) maxAngularVelocity_ = w;
}

void PhysicsBody::setNeverSleep(bool never) {
  neverSleep_ = never;
  // A kinematic body stays in DISABLE_DEACTIVATION; the stored wish takes effect when
  // setKinematic(false) runs.
  if (kinematic_) return;
  CollisionHolder::rigidBodyOf(*this)->forceActivationState(never ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  CollisionHolder::rigidBodyOf(*this)->activate(true);
}

bool PhysicsBody::isSleeping() const {
  return CollisionHolder::rigidBodyOf(*this)->getActivationState() == ISLAND_SLEEPING;
}
void PhysicsBody::wakeUp() { CollisionHolder::rigidBodyOf(*this)->activate(true); }

Vector3 PhysicsBody::worldInertia(Vector3 v) const {
  Quaternion q = rotation();
  // `inertia_` is in the object's axes, so the vector is taken there, scaled per axis and turned
  // back.
  Vector3 local = Quaternion::inverse(q) * v;
  local = {local.x * inertia_.x, local.y * inertia_.y, local.z * inertia_.z};
  return q * local;
}

void PhysicsBody::addForce(Vector3 f, ForceMode mode) {
  if (kinematic_) return;
  auto* rb = CollisionHolder::rigidBodyOf(*this);
  // Force and Acceleration add up until the step applies them, while the other two change the
  // velocity at once. Scaling by mass cancels Bullet's division: 5 m/s^2 on 1000 kg is applied as
  // 5000 N.
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(toBt(f)); break;
    case ForceMode::Acceleration: rb->applyCentralForce(toBt(f * mass_)); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(toBt(f)); break;
    case ForceMode::VelocityChange: rb->applyCentralImpulse(toBt(f * mass_)); break;
  }
  rb->activate(true);
}

void PhysicsBody::addRelativeForce(Vector3 f, ForceMode mode) { addForce(rotation() * f, mode); }

void PhysicsBody::addForceAtPosition(Vector3 f, Vector3 p, ForceMode mode) {
  if (kinematic_) return;
  auto* rb = CollisionHolder::rigidBodyOf(*this);
  // Bullet wants the lever arm from the centre of mass, not from the pivot.
  btVector3 rel = toBt(p) - rb->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: rb->applyForce(toBt(f), rel); break;
    case ForceMode::Acceleration: rb->applyForce(toBt(f * mass_), rel); break;
    case ForceMode::Impulse: rb->applyImpulse(toBt(f), rel); break;
    case ForceMode::VelocityChange: rb->applyImpulse(toBt(f * mass_), rel); break;
  }
  rb->activate(true);
}

void PhysicsBody::addTorque(Vector3 t, ForceMode mode) {
  if (kinematic_) return;
  auto* rb = CollisionHolder::rigidBodyOf(*this);
  switch (mode) {
    case ForceMode::Force: rb->applyTorque(toBt(t)); break;
    // Multiplying by the world inertia makes the input an angular acceleration, whatever the
    // body's shape and mass.
    case ForceMode::Acceleration: rb->applyTorque(toBt(worldInertia(t))); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(toBt(t)); break;
    case ForceMode::VelocityChange: rb->applyTorqueImpulse(toBt(worldInertia(t))); break;
  }
  rb->activate(true);
}

void PhysicsBody::addRelativeTorque(Vector3 t, ForceMode mode) { addTorque(rotation() * t, mode); }

}  // namespace platform
