/*
 * Keeps a component's public fields and its simulation body in step. The body is created on
 * demand: onEnable, the setters and the force calls go through ensureBody(), which registers with
 * Physics, creates the body at the transform's pose and pushes the fields with applyFields().
 * Getters never create a body and fall back to zero or to the transform.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace platform {

namespace {
// One NaN component is enough: {0, NaN, 0} makes the whole vector automatic.
bool automatic(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
}  // namespace

// physics_ is null if nothing ever needed the simulation, and then there is nothing to unregister.
Rigidbody::~Rigidbody() {
  if (physics_) physics_->remove(*this);
}

// physics_ and body_ are tested separately, so a cleared body_ is rebuilt from the current
// transform and fields while physics_ stays cached.
PhysicsBody& Rigidbody::ensureBody() {
  if (!physics_) physics_ = &world().system<Physics>();
  if (!body_) {
    physics_->add(*this);
    Transform& t = transform();
    written_ = {t.position(), t.rotation()};
    body_ = &physics_->scene().createBody(written_, mass);
    body_->setUser(this);
    applyFields();
  }
  return *body_;
}

// Needs a non-null body_. Setters run only for values that differ, so repeated calls with
// unchanged fields leave the body alone.
void Rigidbody::applyFields() {
  PhysicsBody& b = *body_;
  if (b.mass() != mass) b.setMass(mass);
  if (b.drag() != drag) b.setDrag(drag);
  if (b.angularDrag() != angularDrag) b.setAngularDrag(angularDrag);
  if (b.useGravity() != useGravity) b.setUseGravity(useGravity);
  if (b.isKinematic() != isKinematic) b.setKinematic(isKinematic);
  if (b.maxAngularVelocity() != maxAngularVelocity) b.setMaxAngularVelocity(maxAngularVelocity);
  // comAuto_ remembers the mode last applied. After {0, 1, 0} is replaced by NaN, the body is
  // reset once; setting {0, 1, 0} again still reaches it, although appliedCom_ is equal, because
  // comAuto_ is true.
  if (automatic(centerOfMass)) {
    if (!comAuto_) b.resetCenterOfMass();
    comAuto_ = true;
  } else if (comAuto_ || centerOfMass != appliedCom_) {
    b.setCenterOfMass(centerOfMass);
    appliedCom_ = centerOfMass;
    comAuto_ = false;
  }
  // Same scheme as the centre of mass. NaN is tested first because it is unequal even to itself,
  // so comparison could not tell that nothing changed.
  if (automatic(inertiaTensor)) {
    if (!inertiaAuto_) b.resetInertiaTensor();
    inertiaAuto_ = true;
  } else if (inertiaAuto_ || inertiaTensor != appliedInertia_) {
    b.setInertiaTensor(inertiaTensor);
    appliedInertia_ = inertiaTensor;
    inertiaAuto_ = false;
  }
  appliedFields_ = {mass, drag, angularDrag, maxAngularVelocity, useGravity, isKinematic, centerOfMass, inertiaTensor};
}

Vector3 Rigidbody::velocity() const { return body_ ? body_->velocity() : Vector3{}; }
void Rigidbody::setVelocity(Vector3 v) { ensureBody().setVelocity(v); }
Vector3 Rigidbody::angularVelocity() const { return body_ ? body_->angularVelocity() : Vector3{}; }
void Rigidbody::setAngularVelocity(Vector3 w) { ensureBody().setAngularVelocity(w); }
// The fallback is the transform's position and does not add the centerOfMass field.
Vector3 Rigidbody::worldCenterOfMass() const { return body_ ? body_->worldCenterOfMass() : transform().position(); }
Vector3 Rigidbody::getPointVelocity(Vector3 p) const { return body_ ? body_->pointVelocity(p) : Vector3{}; }
Vector3 Rigidbody::position() const { return body_ ? body_->position() : transform().position(); }
Quaternion Rigidbody::rotation() const { return body_ ? body_->rotation() : transform().rotation(); }

// The field is set first, so a body created by this call already starts with it; the direct call
// covers a body that existed before.
void Rigidbody::setKinematic(bool k) {
  isKinematic = k;
  ensureBody().setKinematic(k);
}
void Rigidbody::setMass(float m) {
  mass = m;
  ensureBody().setMass(m);
}
// Goes through applyFields() rather than straight to the body so that comAuto_ and appliedCom_
// stay correct.
void Rigidbody::setCenterOfMass(Vector3 local) {
  centerOfMass = local;
  ensureBody();
  applyFields();
}
void Rigidbody::resetCenterOfMass() {
  centerOfMass = {kAutomatic, kAutomatic, kAutomatic};
  ensureBody();
  applyFields();
}
void Rigidbody::setInertiaTensor(Vector3 m) {
  inertiaTensor = m;
  ensureBody();
  applyFields();
}
void Rigidbody::setMaxAngularVelocity(float w) {
  maxAngularVelocity = w;
  ensureBody().setMaxAngularVelocity(w);
}

void Rigidbody::addForce(Vector3 f, ForceMode m) { ensureBody().addForce(f, m); }
void Rigidbody::addRelativeForce(Vector3 f, ForceMode m) { ensureBody().addRelativeForce(f, m); }
void Rigidbody::addForceAtPosition(Vector3 f, Vector3 p, ForceMode m) { ensureBody().addForceAtPosition(f, p, m); }
void Rigidbody::addTorque(Vector3 t, ForceMode m) { ensureBody().addTorque(t, m); }
void Rigidbody::addRelativeTorque(Vector3 t, ForceMode m) { ensureBody().addRelativeTorque(t, m); }

// Changes the body's pose at once and keeps its rotation; the transform is not touched here.
void Rigidbody::movePosition(Vector3 p) {
  PhysicsBody& b = ensureBody();
  b.setPose({p, b.rotation()});
}
void Rigidbody::moveRotation(Quaternion q) {
  PhysicsBody& b = ensureBody();
  b.setPose({b.position(), q.normalized()});
}
bool Rigidbody::isSleeping() const { return body_ && body_->isSleeping(); }
void Rigidbody::wakeUp() {
  if (body_) body_->wakeUp();
}
// Stops the body by zeroing both velocities; a kinematic or missing body is left as it is.
void Rigidbody::sleep() {
  if (body_ && !body_->isKinematic()) {
    body_->setVelocity({});
    body_->setAngularVelocity({});
  }
}

void Rigidbody::onEnable() {
  ensureBody();
  // Must follow ensureBody(), which sets physics_.
  physics_->markDirty();
}
void Rigidbody::onDisable() {
  if (physics_) physics_->disable(*this);
}
void Rigidbody::onDestroy() {
  if (physics_) physics_->remove(*this);
}

// Velocities are not registered, since they live in the body rather than in fields.
REGISTER_COMPONENT(Rigidbody, platform::Component) {
  t.field("mass", &Rigidbody::mass)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
      .field("centerOfMass", &Rigidbody::centerOfMass)
      .field("inertiaTensor", &Rigidbody::inertiaTensor);
}

}  // namespace platform
