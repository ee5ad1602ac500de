/*
 * Implements the scalar helpers that need several steps: a damped spring whose velocity the caller
 * keeps between calls, and rounding and int conversion with defined results for ties, NaN and
 * out-of-range values.
 */
#include "platform/math/mathf.h"

namespace platform::mathf {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  // Written as a negated test so that a NaN dt also returns here.
  if (!(dt > 0.0f)) return current;
  smoothTime = max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Polynomial approximation of exp(-x), which stays between 0 and 1 for positive x.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; the real target is kept for the overshoot test.
  const float change = clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

float round(float v) {
  if (!std::isfinite(v)) return v;
  const float low = std::floor(v);
  const float diff = v - low;
  if (diff < 0.5f) return low;
  if (diff > 0.5f) return low + 1.0f;
  // A tie picks the even neighbour: 2.5 has low 2 and stays 2, while -2.5 has low -3 and gives -2.
  return std::fmod(low, 2.0f) == 0.0f ? low : low + 1.0f;
}

int toIntSaturated(float v) {
  if (std::isnan(v)) return 0;
  // 2^31 is exactly representable; anything at or above it saturates.
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace platform::mathf
