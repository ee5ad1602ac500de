/*
 * Builds a Bullet hinge or six-axis spring constraint from the joint's settings and keeps it in
 * the scene's world. build() takes both frames from the bodies' current poses, so the relative
 * rotation at that moment becomes the joint's zero; later changes either adjust the live
 * constraint or build it anew. preStep() has to run before each simulation step, because the hinge
 * motor's cap depends on the step length and the hinge spring is applied as a torque. Public
 * angles are in degrees, Bullet's in radians, and `angleSign_` converts between the two senses of
 * rotation.
 */
#include "platform/physics/backend/physics_joint.h"

#include <cmath>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include "platform/math/mathf.h"
#include "platform/physics/backend/internal/bullet_constraint.h"
#include "platform/physics/backend/internal/bullet_convert.h"
#include "platform/physics/backend/internal/collision_holder.h"
#include "platform/physics/backend/physics_scene.h"

namespace platform {

namespace {
// The joint's Bullet constraint; null before it is built.
btTypedConstraint* constraintOf(const std::unique_ptr<BulletConstraint>& bt) {
  return bt ? bt->constraint.get() : nullptr;
}

Vector3 unitOr(Vector3 v, Vector3 fallback) {
  Vector3 n = v.normalized();
  // Written so that a NaN length also fails the test and takes the fallback.
  return n.sqrMagnitude() > 0 ? n : fallback;
}
float signedDegrees(float deg) {
  // Brings the angle into the range above -180 up to 180: 350 becomes -10, 540 becomes 180, and
  // -180 becomes 180.
  float d = std::fmod(deg, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

PhysicsJoint::PhysicsJoint() = default;
PhysicsJoint::~PhysicsJoint() = default;

void PhysicsJoint::release() {
  if (btTypedConstraint* c = constraintOf(bt_)) {
    // The world keeps a plain pointer to the constraint, so it must be removed there before it is
    // destroyed.
    CollisionHolder::worldOf(*scene_).removeConstraint(c);
    bt_->constraint.reset();
  }
}

Vector3 PhysicsJoint::anchorWorld() const {
  return body_->pose().transformPoint(kind_ == Kind::Hinge ? hinge_.anchor : config_.anchor);
}

Vector3 PhysicsJoint::axisWorld() const {
  return body_->rotation() * unitOr(kind_ == Kind::Hinge ? hinge_.axis : config_.axis, Vector3::right());
}

// The connected body (or the world) is Bullet's body A, the joint's own body is B: angles and
// positions are those of the body relative to what it is connected to.
void PhysicsJoint::build() {
  auto& world = CollisionHolder::worldOf(*scene_);
  release();
  if (!bt_) bt_ = std::make_unique<BulletConstraint>();
  btRigidBody* rbB = CollisionHolder::rigidBodyOf(*body_);
  // Without a connected body the joint hangs on Bullet's shared fixed body, which sits at the
  // world origin, so world coordinates serve as its local ones.
  btRigidBody* rbA = connected_ ? CollisionHolder::rigidBodyOf(*connected_) : &btTypedConstraint::getFixedBody();
  bool hingeKind = kind_ == Kind::Hinge;
  Vector3 anchor = hingeKind ? hinge_.anchor : config_.anchor;
  bool autoAnchor = hingeKind ? hinge_.autoConfigureConnectedAnchor : config_.autoConfigureConnectedAnchor;
  Vector3 worldAnchor = body_->pose().transformPoint(anchor);
  if (autoAnchor) {
    // Worked out again at each build from where the bodies are now, so a rebuild accepts their
    // present positions as fitting.
    connectedAnchor_ = connected_ ? connected_->pose().inverseTransformPoint(worldAnchor) : worldAnchor;
  } else {
    connectedAnchor_ = hingeKind ? hinge_.connectedAnchor : config_.connectedAnchor;
  }
  // Bullet measures pivots from the centre of mass: an anchor at y = 1 on a body whose centre is
  // at y = 0.4 becomes a pivot at y = 0.6.
  Vector3 pivotB = anchor - body_->centerOfMass();
  Vector3 pivotA = connected_ ? connectedAnchor_ - connected_->centerOfMass() : connectedAnchor_;
  Quaternion toA = connected_ ? Quaternion::inverse(connected_->rotation()) * body_->rotation() : body_->rotation();
  bool disableCollision = !(hingeKind ? hinge_.enableCollision : config_.enableCollision);

  if (hingeKind) {
    Vector3 axisB = unitOr(hinge_.axis, Vector3::right());
    Vector3 axisA = toA * axisB;
    bt_->constraint =
        std::make_unique<btHingeConstraint>(*rbA, *rbB, toBt(pivotA), toBt(pivotB), toBt(axisA), toBt(axisB));
    applyHinge();
  } else {
    Vector3 x = unitOr(config_.axis, Vector3::right());
    Vector3 y = unitOr(Vector3::projectOnPlane(config_.secondaryAxis, x), Vector3::up());
    // Covers an axis along up with no usable secondary axis: the fallback would then be parallel
    // to x and leave z empty, so forward is used.
    if (std::fabs(Vector3::dot(x, y)) > 0.999f)
      y = unitOr(Vector3::projectOnPlane(Vector3::forward(), x), Vector3::up());
    Vector3 z = Vector3::cross(x, y);
    // The constructor takes rows, so the joint's x, y and z axes end up as the columns.
    btMatrix3x3 basisB(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    btMatrix3x3 basisA = btMatrix3x3(toBt(toA)) * basisB;
    btTransform frameA(basisA, toBt(pivotA)), frameB(basisB, toBt(pivotB));
    bt_->constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*rbA, *rbB, frameA, frameB, RO_XYZ);
    applyConfigurable();
  }
  world.addConstraint(bt_->constraint.get(), disableCollision);
  // Bullet does not move a sleeping body, so motors and springs would stop acting once it came to
  // rest.
  body_->setNeverSleep(true);
  rbB->activate(true);
}

void PhysicsJoint::setHinge(const HingeSettings& s) {
  // Only settings fixed at construction call for a rebuild. Limits, motor and spring are applied
  // to the live constraint, since a rebuild would make the current rotation the new zero angle.
  bool rebuild = s.anchor != hinge_.anchor || s.axis != hinge_.axis || s.connectedAnchor != hinge_.connectedAnchor ||
                 s.autoConfigureConnectedAnchor != hinge_.autoConfigureConnectedAnchor ||
                 s.enableCollision != hinge_.enableCollision;
  hinge_ = s;
  if (rebuild) build();
  else applyHinge();
  body_->wakeUp();
}

void PhysicsJoint::setConfigurable(const ConfigurableSettings& s) {
  config_ = s;
  build();
}

void PhysicsJoint::applyHinge() {
  if (kind_ != Kind::Hinge || !constraintOf(bt_)) return;
  auto* h = static_cast<btHingeConstraint*>(constraintOf(bt_));
  if (hinge_.useLimits) {
    // In Bullet's sense of the angle.
    float lo = std::min(hinge_.limits.min, hinge_.limits.max) * mathf::deg2Rad;
    float hi = std::max(hinge_.limits.min, hinge_.limits.max) * mathf::deg2Rad;
    // A reversed sense swaps and negates the limits: -10 to 90 degrees becomes -90 to 10 in
    // Bullet's angle.
    h->setLimit(angleSign_ > 0 ? lo : -hi, angleSign_ > 0 ? hi : -lo, 0.9f, 0.3f, hinge_.limits.bounciness);
  } else {
    // A lower limit above the upper one is how Bullet marks an unlimited hinge.
    h->setLimit(1, -1);
  }
  // The motor impulse cap depends on the step; preStep sets it.
  h->enableMotor(hinge_.useMotor);
}

float PhysicsJoint::angle() const {
  if (kind_ != Kind::Hinge || !constraintOf(bt_)) return 0;
  auto* h = static_cast<btHingeConstraint*>(constraintOf(bt_));
  return h->getHingeAngle() * mathf::rad2Deg * angleSign_;
}

float PhysicsJoint::velocity() const {
  // The relative spin along the axis, in degrees per second; it carries no `angleSign_`, as it
  // does not come from Bullet's hinge angle.
  Vector3 w = body_->angularVelocity();
  if (connected_) w -= connected_->angularVelocity();
  return Vector3::dot(w, axisWorld()) * mathf::rad2Deg;
}

void PhysicsJoint::preStep(float dt) {
  btTypedConstraint* constraint = constraintOf(bt_);
  if (!constraint) return;
  if (kind_ == Kind::Hinge) {
    auto* h = static_cast<btHingeConstraint*>(constraint);
    if (hinge_.useMotor) {
      float target = hinge_.motor.targetVelocity * mathf::deg2Rad;
      bool drive = true;
      if (hinge_.motor.freeSpin) {
        float v = velocity() * mathf::deg2Rad;
        // The motor lets go once the hinge turns the right way at least as fast as asked: with a
        // target of 90, a speed of 120 turns it off, while -120 keeps it driving.
        drive = !(v * target > 0 && std::fabs(v) >= std::fabs(target));
      }
      // Bullet caps the motor by impulse, so torque is multiplied by the step: 100 N m over 0.02 s
      // allows 2 N m s.
      h->enableAngularMotor(drive, target * angleSign_, std::max(0.0f, hinge_.motor.force) * dt);
    }
    if (hinge_.useSpring) {
      float error = (hinge_.spring.targetPosition - angle()) * mathf::deg2Rad;
      // Spring and damper work per radian and radian per second, so both terms are converted from
      // degrees.
      float torque = hinge_.spring.spring * error - hinge_.spring.damper * velocity() * mathf::deg2Rad;
      Vector3 t = axisWorld() * torque;
      body_->addTorque(t);
      // The opposite torque on the connected body keeps the pair's total angular momentum
      // unchanged.
      if (connected_) connected_->addTorque(-t);
    }
  }
}

void PhysicsJoint::applyConfigurable() {
  auto* c = static_cast<btGeneric6DofSpring2Constraint*>(constraintOf(bt_));
  // Bullet numbers the linear axes 0 to 2 and the angular ones 3 to 5. Equal limits lock an axis,
  // and a lower one above the upper frees it.
  auto limit = [c](int axis, JointMotion m, float lo, float hi) {
    switch (m) {
      case JointMotion::Locked: c->setLimit(axis, 0, 0); break;
      case JointMotion::Limited: c->setLimit(axis, std::min(lo, hi), std::max(lo, hi)); break;
      case JointMotion::Free: c->setLimit(axis, 1, -1); break;
    }
  };
  float l = std::fabs(config_.linearLimit);
  limit(0, config_.xMotion, -l, l);
  limit(1, config_.yMotion, -l, l);
  limit(2, config_.zMotion, -l, l);
  float d2r = mathf::deg2Rad;
  limit(3, config_.angularXMotion, config_.lowAngularXLimit * d2r, config_.highAngularXLimit * d2r);
  // Kept below 90 degrees because y is the middle angle of the XYZ order, which becomes ambiguous
  // there.
  float ly = std::min(std::fabs(config_.angularYLimit), 89.0f) * d2r;
  float lz = std::fabs(config_.angularZLimit) * d2r;
  limit(4, config_.angularYMotion, -ly, ly);
  limit(5, config_.angularZMotion, -lz, lz);

  Vector3 e = config_.targetRotation.eulerAngles();
  float targets[6] = {config_.targetPosition.x, config_.targetPosition.y, config_.targetPosition.z,
                      signedDegrees(e.x) * d2r, signedDegrees(e.y) * d2r, signedDegrees(e.z) * d2r};
  const JointDrive* drives[6] = {&config_.xDrive,        &config_.yDrive,         &config_.zDrive,
                                 &config_.angularXDrive, &config_.angularYZDrive, &config_.angularYZDrive};
  float velocities[3] = {config_.targetVelocity.x, config_.targetVelocity.y, config_.targetVelocity.z};
  for (int i = 0; i < 6; ++i) {
    const JointDrive& d = *drives[i];
    bool spring = d.positionSpring > 0 || d.positionDamper > 0;
    c->enableSpring(i, spring);
    if (spring) {
      c->setStiffness(i, d.positionSpring);
      c->setDamping(i, d.positionDamper);
      c->setEquilibriumPoint(i, targets[i]);
    }
    // Velocity targets exist for the linear axes only; a zero target turns the motor off, so it
    // does not act as a brake.
    if (i < 3 && velocities[i] != 0) {
      c->enableMotor(i, true);
      c->setTargetVelocity(i, velocities[i]);
      c->setMaxMotorForce(i, d.maximumForce);
    } else {
      c->enableMotor(i, false);
    }
  }
}

}  // namespace platform
