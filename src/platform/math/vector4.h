/*
 * Provides the four-component vector as a header-only type. Short members sit in the struct, while
 * distance, moveTowards and project are defined after the free operators they call, which must be
 * declared first. w counts like the other components in lengths, dot products and interpolation,
 * so homogeneous coordinates get no special treatment.
 */
#pragma once
// A 4D vector: homogeneous coordinates and matrix columns.
#include <cassert>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace platform {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }
  // With w = 0 an affine matrix applies no translation, which suits a direction; pass 1 for a
  // point.
  static constexpr Vector4 fromVector3(Vector3 v, float w = 0) { return {v.x, v.y, v.z, w}; }

  // Drops w without dividing by it, so (2, 4, 6, 2) gives (2, 4, 6).
  constexpr Vector3 xyz() const { return {x, y, z}; }

  float& operator[](int i) {
    // Index 3 is w; when the assert is compiled out, an index outside 0 to 2 selects w too.
    assert(i >= 0 && i < 4);
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; a (nearly) zero vector gives zero.
  Vector4 normalized() const {
    const float mag = magnitude();
    // Lengths up to 0.00001 give zero, the same limit as in Vector3. The components are divided
    // one by one because operator/ is declared only after the struct.
    return mag > 1e-5f ? Vector4{x / mag, y / mag, z / mag, w / mag} : zero();
  }
  void normalize() { *this = normalized(); }

  constexpr Vector4& operator+=(Vector4 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  constexpr Vector4& operator-=(Vector4 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  constexpr Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  constexpr Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  static constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  // Each component is chosen on its own. If either one is NaN the comparison is false and b's is
  // taken.
  static constexpr Vector4 min(Vector4 a, Vector4 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  static constexpr Vector4 max(Vector4 a, Vector4 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }
  // Written out per component, as the free operators are not declared yet. t = 1 can miss b by a
  // rounding error.
  static constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 lerp(Vector4 a, Vector4 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
  static float distance(Vector4 a, Vector4 b);
  static Vector4 moveTowards(Vector4 current, Vector4 target, float maxDistance);
  static Vector4 project(Vector4 v, Vector4 onNormal);  // zero when onNormal is zero
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, Vector4 a) { return a * s; }
constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// Exact comparison.
constexpr bool operator==(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

inline float Vector4::distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

inline Vector4 Vector4::moveTowards(Vector4 current, Vector4 target, float maxDistance) {
  const Vector4 diff = target - current;
  const float sqrDist = diff.sqrMagnitude();
  // Landing exactly on target lets a caller test for arrival with ==. A zero distance must be
  // caught here, since the step below divides by it; a negative maxDistance falls through and
  // moves away from target.
  if (sqrDist == 0.0f || (maxDistance >= 0.0f && sqrDist <= maxDistance * maxDistance)) {
    return target;
  }
  return current + diff / std::sqrt(sqrDist) * maxDistance;
}

inline Vector4 Vector4::project(Vector4 v, Vector4 onNormal) {
  const float sqrMag = onNormal.sqrMagnitude();
  if (sqrMag < 1e-12f) return zero();
  // onNormal enters the product twice, once in the dot and once as the direction, so dividing by
  // its squared length cancels its scale.
  return onNormal * (dot(v, onNormal) / sqrMag);
}

}  // namespace platform
