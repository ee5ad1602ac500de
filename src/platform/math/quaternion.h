#pragma once
// A rotation as a unit quaternion. Composition a * b applies b first, then a.
// Euler angles (x, y, z) in degrees rotate about z, then about x, then about y. In the
// left-handed frame a positive turn about x tips forward down, about y turns forward right,
// about z turns right up.
#include "platform/math/vector3.h"

namespace platform {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  static Quaternion euler(float xDeg, float yDeg, float zDeg);
  static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
  // The Euler angles of this rotation, each in [0, 360); euler(eulerAngles()) is the same
  // rotation. At x = +-90 the z turn is folded into y.
  Vector3 eulerAngles() const;
  // Rotation by deg about axis (normalised here; a zero axis gives identity).
  static Quaternion angleAxis(float deg, Vector3 axis);
  // The angle (degrees) and unit axis of this rotation; identity gives 0 about x.
  void toAngleAxis(float& deg, Vector3& axis) const;
  // Rotation that turns z onto forward while keeping y as close to up as possible. A zero
  // forward gives identity; a forward parallel to up turns z onto it the shortest way.
  static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // Shortest rotation taking direction from onto direction to.
  static Quaternion fromToRotation(Vector3 from, Vector3 to);

  static Quaternion inverse(Quaternion q);
  static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations, in [0, 180].
  static float angle(Quaternion a, Quaternion b);
  Quaternion normalized() const;  // zero gives identity
  void normalize() { *this = normalized(); }

  // Normalised component-wise interpolation along the shorter way; t clamped to [0, 1].
  static Quaternion lerp(Quaternion a, Quaternion b, float t);
  static Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t);
  // Spherical interpolation (constant angular speed) along the shorter way.
  static Quaternion slerp(Quaternion a, Quaternion b, float t);
  static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegrees, never past it.
  static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by q (q of unit length).
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = 2.0f * Vector3::cross(u, v);
  return v + q.w * t + Vector3::cross(u, t);
}

// Exact comparison of components (q and -q are the same rotation but compare unequal; use
// Quaternion::angle to compare rotations).
constexpr bool operator==(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

}  // namespace platform
