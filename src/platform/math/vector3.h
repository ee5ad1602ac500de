#pragma once
// A 3D vector in the engine's left-handed space: x right, y up, z forward.
#include <cassert>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace platform {

struct Vector3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 fromXY(Vector2 v, float z = 0) { return {v.x, v.y, z}; }

  constexpr Vector2 xy() const { return {x, y}; }

  float& operator[](int i) {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; a (nearly) zero vector gives zero.
  Vector3 normalized() const;
  void normalize() { *this = normalized(); }

  constexpr Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vector3 a, Vector3 b);
  static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  static Vector3 lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
  static Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t);
  // Moves current towards target by at most maxDistance, never past it.
  static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance);
  // Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
  static float angle(Vector3 from, Vector3 to);
  // The angle from `from` to `to`, negative when the turn is clockwise seen along axis
  // (left-handed: a positive turn about up goes from forward to right).
  static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static Vector3 project(Vector3 v, Vector3 onNormal);  // zero when onNormal is zero
  static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
  static Vector3 reflect(Vector3 direction, Vector3 normal);  // normal of unit length
  static Vector3 clampMagnitude(Vector3 v, float maxLength);
  // Critically damped spring towards target; velocity is carried between calls. Pass
  // mathf::infinity as maxSpeed for no speed limit. A zero or negative dt leaves current and
  // velocity unchanged.
  static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float dt);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
// Exact comparison.
constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

}  // namespace platform
