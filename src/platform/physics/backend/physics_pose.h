#pragma once
// A position and rotation, in world space or relative to a body's object.
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

struct PhysicsPose {
  Vector3 position{};
  Quaternion rotation{};

  Vector3 transformPoint(Vector3 p) const { return position + rotation * p; }
  Vector3 inverseTransformPoint(Vector3 p) const { return Quaternion::inverse(rotation) * (p - position); }
  PhysicsPose operator*(const PhysicsPose& local) const {
    return {transformPoint(local.position), (rotation * local.rotation).normalized()};
  }
  PhysicsPose inverse() const {
    Quaternion inv = Quaternion::inverse(rotation);
    return {inv * (-position), inv};
  }
};

}  // namespace platform
