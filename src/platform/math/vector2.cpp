/*
 * Computes 2D vector results, either directly with the component operators or by lifting the
 * inputs to Vector3, calling the function of the same name and dropping z again. Inputs with z = 0
 * also give z = 0 there, so nothing is lost. The handling of tiny vectors, zero distances and dt
 * is therefore Vector3's, and a change there changes the 2D results.
 */
#include "platform/math/vector2.h"

#include "platform/math/vector3.h"

namespace platform {

// The 2D operations that have a 3D counterpart share its code with z = 0.

Vector2 Vector2::normalized() const { return Vector3::fromXY(*this).normalized().xy(); }

float Vector2::distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }

Vector2 Vector2::lerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistance) {
  return Vector3::moveTowards(Vector3::fromXY(current), Vector3::fromXY(target), maxDistance).xy();
}

float Vector2::angle(Vector2 from, Vector2 to) { return Vector3::angle(Vector3::fromXY(from), Vector3::fromXY(to)); }

float Vector2::signedAngle(Vector2 from, Vector2 to) {
  // The sign is that of the cross product's z part: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1,
  // giving +90.
  return angle(from, to) * mathf::sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::reflect(Vector2 direction, Vector2 normal) {
  return Vector3::reflect(Vector3::fromXY(direction), Vector3::fromXY(normal)).xy();
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength) {
  return Vector3::clampMagnitude(Vector3::fromXY(v), maxLength).xy();
}

Vector2 Vector2::smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float dt) {
  // The 3D call writes to its velocity argument, so a local carries the value in and back out for
  // the next call.
  Vector3 velocity3 = Vector3::fromXY(velocity);
  const Vector3 result =
      Vector3::smoothDamp(Vector3::fromXY(current), Vector3::fromXY(target), velocity3, smoothTime, maxSpeed, dt);
  velocity = velocity3.xy();
  return result.xy();
}

}  // namespace platform
