/*
 * Implements the length, angle, projection and smoothing functions of Vector3, which the Vector2
 * versions also call with z = 0. No state is kept here; the velocity of smoothDamp belongs to the
 * caller. Zero or tiny lengths are caught before the divisions, so a zero vector doesn't turn into
 * NaN.
 */
#include "platform/math/vector3.h"

namespace platform {

namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
}

Vector3 Vector3::normalized() const {
  const float mag = magnitude();
  return mag > kNormalizeEpsilon ? *this / mag : zero();
}

float Vector3::distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }

Vector3 Vector3::lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistance) {
  const Vector3 diff = target - current;
  const float sqrDist = diff.sqrMagnitude();
  // Returning target itself avoids rounding error and, at distance zero, a division by zero. The
  // sign test is needed because squaring would hide a negative maxDistance, which steps away from
  // target.
  if (sqrDist == 0.0f || (maxDistance >= 0.0f && sqrDist <= maxDistance * maxDistance)) {
    return target;
  }
  return current + diff / std::sqrt(sqrDist) * maxDistance;
}

float Vector3::angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1 for parallel vectors, where acos would return NaN.
  const float cosine = mathf::clamp(dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * mathf::rad2Deg;
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return angle(from, to) * mathf::sign(dot(axis, cross(from, to)));
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
  const float sqrMag = onNormal.sqrMagnitude();
  if (sqrMag < 1e-12f) return zero();
  // Dividing by the squared length lets onNormal have other lengths than 1: (3, 4, 0) on (2, 0, 0)
  // gives 6 / 4 = 1.5 and so (3, 0, 0).
  return onNormal * (dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }

Vector3 Vector3::reflect(Vector3 direction, Vector3 normal) {
  return direction - 2.0f * dot(normal, direction) * normal;
}

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
  const float sqrMag = v.sqrMagnitude();
  if (sqrMag <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrMag) * maxLength;
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float dt) {
  if (!(dt > 0.0f)) return current;
  smoothTime = mathf::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) without calling it: smoothTime 0.5 and dt 0.1 give x = 0.4 and a decay of
  // about 0.67.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 originalTarget = target;
  // Shortening the lag limits the speed, and target is then moved to match. With 10 units to go,
  // maxSpeed 4 and smoothTime 0.5, change is 2 long.
  const Vector3 change = clampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const Vector3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Never overshoot the target.
  if (dot(originalTarget - current, output - originalTarget) > 0.0f) {
    // Clearing velocity as well keeps the next call from carrying on past the target.
    output = originalTarget;
    velocity = zero();
  }
  return output;
}

}  // namespace platform
