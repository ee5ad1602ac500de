/*
 * Holds one game object's pose and answers questions about it in local or world space. Only local
 * position, rotation and scale are stored, so a world value has to be worked out when it is asked
 * for. The direction helpers go through rotation(), and the world euler and forward setters both
 * end in setRotation().
 */
#pragma once
// Position, rotation and scale of a game object, local to its parent; world values are derived.
#include <string_view>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* getChild(int index) const;
  Transform* find(std::string_view relativePath) const;
  Transform& root();

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalPosition(Vector3 p) { localPosition_ = p; }
  // Normalized on the way in, so the product of many small rotations can be passed without the
  // stored value drifting from unit length.
  void setLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
  void setLocalScale(Vector3 s) { localScale_ = s; }
  void setLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::euler(e); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  Vector3 lossyScale() const;
  void setPosition(Vector3 p);
  void setRotation(Quaternion q);
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::euler(e)); }
  void setPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void setForward(Vector3 f) { setRotation(Quaternion::lookRotation(f)); }

  Vector3 transformPoint(Vector3 p) const;
  Vector3 inverseTransformPoint(Vector3 p) const;
  Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
  // Undoes transformDirection(); neither of the two applies position or scale.
  Vector3 inverseTransformDirection(Vector3 d) const { return Quaternion::inverse(rotation()) * d; }
  Vector3 transformVector(Vector3 v) const;
  Vector3 inverseTransformVector(Vector3 v) const;
  Matrix4x4 localToWorldMatrix() const;
  // Builds and inverts a matrix at each call, so keep the result when converting many points. A
  // zero scale on one axis leaves a matrix that has no inverse.
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  void translate(Vector3 delta, Space space = Space::Self);
  void rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void rotate(Vector3 axis, float angleDegrees, Space space = Space::Self);
  void rotateAround(Vector3 point, Vector3 axis, float angleDegrees);
  void lookAt(Vector3 target, Vector3 worldUp = Vector3::up());
  void lookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { lookAt(target.position(), worldUp); }

 private:
  // Not owned. It is set from a reference, so gameObject() can dereference it without a null
  // check.
  GameObject* owner_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  // Starts at one, because a zero scale would collapse the object to a point.
  Vector3 localScale_{1, 1, 1};
};

}  // namespace platform
