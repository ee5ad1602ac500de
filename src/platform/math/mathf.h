#pragma once
// Scalar helpers with the engine's conventions: angles in degrees, interpolation factors clamped
// to [0, 1], integer rounding sends halves to the even neighbour, sign(0) is 1.
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::mathf {

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg2Rad = pi / 180.0f;
inline constexpr float rad2Deg = 180.0f / pi;
// The smallest positive float (a denormal), as engine users know it; approximately() uses a
// relative tolerance instead.
inline constexpr float epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float negativeInfinity = -std::numeric_limits<float>::infinity();

inline float abs(float v) { return std::fabs(v); }
inline int abs(int v) { return v < 0 ? -v : v; }
inline float min(float a, float b) { return a < b ? a : b; }
inline float max(float a, float b) { return a > b ? a : b; }
inline int min(int a, int b) { return a < b ? a : b; }
inline int max(int a, int b) { return a > b ? a : b; }

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

// 1 for zero and positive values, -1 for negative ones.
inline float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float inverseLerp(float a, float b, float value) { return a != b ? clamp01((value - a) / (b - a)) : 0.0f; }

// t wrapped into [0, length).
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
// t bounced between 0 and length.
inline float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
// Shortest difference between two angles in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
  float delta = repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
// Interpolates angles in degrees along the shorter way round (across 0/360).
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}
inline float moveTowardsAngle(float current, float target, float maxDelta) {
  float delta = deltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return moveTowards(current, current + delta, maxDelta);
}

// Hermite interpolation from `from` to `to` with zero slope at both ends; t clamped.
inline float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Critically damped spring towards target; velocity is carried between calls.
// A zero or negative dt leaves current and velocity unchanged.
// Pass infinity as maxSpeed for no speed limit.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);

// True when a and b differ by less than a millionth of the larger one (or a few denormals).
inline bool approximately(float a, float b) {
  return std::fabs(b - a) < max(1e-6f * max(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
}

// Nearest integer value; halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
float round(float v);
inline float floor(float v) { return std::floor(v); }
inline float ceil(float v) { return std::ceil(v); }
// Integer conversions saturate at the int range; NaN gives 0.
int toIntSaturated(float v);
inline int roundToInt(float v) { return toIntSaturated(round(v)); }
inline int floorToInt(float v) { return toIntSaturated(std::floor(v)); }
inline int ceilToInt(float v) { return toIntSaturated(std::ceil(v)); }

}  // namespace platform::mathf
