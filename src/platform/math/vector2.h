/*
 * Holds two floats and the arithmetic on them. Plain arithmetic is constexpr and inline, while the
 * operations that need Vector3 live in the source file, because vector3.h includes this header and
 * must not be included back. Vectors are passed and returned by value; the compound operators,
 * normalize and the velocity of smoothDamp change an existing one in place.
 */
#pragma once
// A 2D vector: screen and UI positions, texture coordinates, input axes.
#include <cassert>
#include <cmath>

#include "platform/math/mathf.h"

namespace platform {

struct Vector2 {
  // The defaults make Vector2{} the zero vector. x must stay before y, since the brace lists below
  // fill the fields in that order.
  float x = 0, y = 0;

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 right() { return {1, 0}; }
  static constexpr Vector2 left() { return {-1, 0}; }

  float& operator[](int i) {
    // Valid indices are 0 and 1. With NDEBUG the assert is gone, and an index other than 0 then
    // selects y.
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }

  // Needs no square root, so a length test is cheaper against a squared limit: (3, 4) gives 25, to
  // be compared with 5 * 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; a (nearly) zero vector gives zero.
  Vector2 normalized() const;
  void normalize() { *this = normalized(); }

  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // The vector turned a quarter counter-clockwise.
  static constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static float distance(Vector2 a, Vector2 b);
  static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2 max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  static Vector2 lerp(Vector2 a, Vector2 b, float t);  // t clamped to [0, 1]
  // t is used as given: below 0 or above 1 the result lies on the same line, beyond a or b.
  static Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t);
  static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistance);
  // Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
  static float angle(Vector2 from, Vector2 to);
  // Positive when the turn from `from` to `to` is counter-clockwise.
  static float signedAngle(Vector2 from, Vector2 to);
  // normal must have unit length, as the formula doesn't divide by its length.
  static Vector2 reflect(Vector2 direction, Vector2 normal);
  static Vector2 clampMagnitude(Vector2 v, float maxLength);
  // velocity is both input and output: keep one variable for each smoothed value and pass it again
  // on the next call.
  static Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float dt);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
// Exact comparison.
constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace platform
