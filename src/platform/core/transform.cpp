/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parent chain, so a world read costs more the deeper the object sits. World
 * setters convert back to local values through the parent. The hierarchy itself belongs to
 * GameObject, to which parent and child calls are passed on.
 */
#include "platform/core/transform.h"

#include "platform/core/game_object.h"

namespace platform {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  owner_->setParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::getChild(int index) const {
  auto& ch = owner_->children();
  if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
  return &ch[static_cast<size_t>(index)]->transform();
}

Transform* Transform::find(std::string_view relativePath) const {
  GameObject* g = owner_->find(relativePath);
  return g ? &g->transform() : nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return *t;
}

// Each step applies a parent's scale, then rotation, then offset. A local (1,0,0) under an
// unrotated parent with scale 2 at (10,0,0) gives (12,0,0).
Vector3 Transform::position() const {
  Vector3 p = localPosition_;
  for (Transform* t = parent(); t; t = t->parent())
    p = t->localRotation_ * Vector3::scale(p, t->localScale_) + t->localPosition_;
  return p;
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (Transform* t = parent(); t; t = t->parent()) q = t->localRotation_ * q;
  return q;
}

// Multiplies scales axis by axis and ignores rotations, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* t = parent(); t; t = t->parent()) s = Vector3::scale(s, t->localScale_);
  return s;
}

void Transform::setPosition(Vector3 p) {
  Transform* pt = parent();
  localPosition_ = pt ? pt->inverseTransformPoint(p) : p;
}

void Transform::setRotation(Quaternion q) {
  Transform* pt = parent();
  localRotation_ = (pt ? Quaternion::inverse(pt->rotation()) * q : q).normalized();
}

Vector3 Transform::transformPoint(Vector3 p) const {
  Vector3 r = localRotation_ * Vector3::scale(p, localScale_) + localPosition_;
  Transform* pt = parent();
  return pt ? pt->transformPoint(r) : r;
}

// An axis with scale 0 can't be undone, so it yields 0 instead of infinity or NaN.
static Vector3 divide(Vector3 v, Vector3 s) {
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

// Undoes the outermost parent first, then offset, rotation and scale, the reverse of
// transformPoint: with offset 10 and scale 2, 12 becomes (12-10)/2 = 1.
Vector3 Transform::inverseTransformPoint(Vector3 p) const {
  Transform* pt = parent();
  Vector3 local = pt ? pt->inverseTransformPoint(p) : p;
  return divide(Quaternion::inverse(localRotation_) * (local - localPosition_), localScale_);
}

// Leaves out the offsets, since a vector has direction and length but no place.
Vector3 Transform::transformVector(Vector3 v) const {
  Vector3 r = localRotation_ * Vector3::scale(v, localScale_);
  Transform* pt = parent();
  return pt ? pt->transformVector(r) : r;
}

Vector3 Transform::inverseTransformVector(Vector3 v) const {
  Transform* pt = parent();
  Vector3 local = pt ? pt->inverseTransformVector(v) : v;
  return divide(Quaternion::inverse(localRotation_) * local, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
  Transform* pt = parent();
  return pt ? pt->localToWorldMatrix() * m : m;
}

void Transform::translate(Vector3 delta, Space space) {
  setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(Vector3 eulerDegrees, Space space) {
  Quaternion q = Quaternion::euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) localRotation_ = (localRotation_ * q).normalized();
  else setRotation(q * rotation());
}

void Transform::rotate(Vector3 axis, float angleDegrees, Space space) {
  Quaternion q = Quaternion::angleAxis(angleDegrees, axis);
  if (space == Space::Self) localRotation_ = (localRotation_ * q).normalized();
  else setRotation(q * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float angleDegrees) {
  Quaternion q = Quaternion::angleAxis(angleDegrees, axis);
  // Half a turn about y through the origin takes (1,0,0) to (-1,0,0); the object then turns by the
  // same q.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(Vector3 target, Vector3 worldUp) {
  Vector3 d = target - position();
  // At the target's own position there is no direction to face, so the rotation stays.
  if (d.sqrMagnitude() == 0) return;
  setRotation(Quaternion::lookRotation(d, worldUp));
}

}  // namespace platform
