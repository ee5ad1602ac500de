/*
 * Pure arithmetic with no stored state: each function takes the present command and returns the
 * next, so the caller must keep the result and pass it back on the next step.
 */
#include "game/wheels/vehicle_speed.h"

#include "platform/math/mathf.h"

namespace game::vehicle_speed {

using namespace platform;

float accelerate(float velocity, float unitSpeed, float dt, float acceleration, float maxVelocity) {
  float u = mathf::clamp(unitSpeed, -1.0f, 1.0f);
  // At velocity 4 and input -0.5 the product is negative, so the rate is -5; from rest it stays
  // -0.5.
  float rate = u * velocity < 0 ? u * 10.0f : u;
  return mathf::clamp(velocity + dt * acceleration * rate, -maxVelocity, maxVelocity);
}

float forceAccelerate(float velocity, float force, float dt, float acceleration, float maxVelocity) {
  return mathf::clamp(velocity + acceleration * force * dt, -maxVelocity, maxVelocity);
}

float slowDown(float velocity, float dt) { return mathf::lerp(velocity, 0.0f, dt * 0.5f); }

float brake(float velocity, float value01, float dt) {
  return mathf::lerp(velocity, mathf::clamp01(1.0f - value01) * velocity, dt * 5.0f);
}

float brakeDecay(float brakeVelocity, float dt) { return mathf::lerp(brakeVelocity, 0.0f, dt * 0.5f); }

}  // namespace game::vehicle_speed
