/*
 * Turns vectors and rates into torques, angles and factors without keeping state: the caller
 * passes current values in and applies the result. Both torques scale with mass, so the factors
 * need no retuning for a heavier vehicle.
 */
#include "game/wheels/rider_balance.h"

#include "platform/math/mathf.h"

namespace game::rider_balance {

using namespace platform;

namespace {
constexpr float kSlideSpeed = 2.5f;
constexpr float kSlideAlignment = 0.2f;
constexpr float kDriftSpeed = 2.7f;
constexpr float kDriftRecovery = 15;  // per second
constexpr float kNoseLimit = 0.7f;
}  // namespace

bool isSliding(Vector3 velocity, Vector3 forward) {
  return velocity.magnitude() > kSlideSpeed && Vector3::dot(velocity.normalized(), forward) < kSlideAlignment;
}

float counterRollTarget(float rightDotUp, float direction, float deltaAngle) {
  // With direction 1 and deltaAngle 5, a rightDotUp of 0.02 gives -1.8 degrees, while 0.1 gives
  // -9, cut to -5.
  return mathf::clamp(direction * -90.0f * rightDotUp, -deltaAngle, deltaAngle);
}

Vector3 leanTarget(Vector3 vehicleRight, bool towardLeft, float tiltDegrees) {
  // A blend, not a rotation: with a level right axis, 35 degrees gives a weight of 0.39 and a real
  // tilt of about 32.5. The result is not of unit length; balanceTorque normalizes it.
  return Vector3::lerp(Vector3::up(), towardLeft ? -vehicleRight : vehicleRight, tiltDegrees / 90.0f);
}

float balanceTorque(Vector3 vehicleUp, Vector3 vehicleRight, Vector3 needDirection, float stabilizingForce,
                    float mass) {
  Vector3 need = needDirection.normalized();
  // The part of up that lies off the wanted direction is the error, zero once they agree.
  Vector3 a = Vector3::projectOnPlane(vehicleUp, need);
  Vector3 b = Vector3::projectOnPlane(vehicleRight, Vector3::up()).normalized();
  return Vector3::dot(a, b) * stabilizingForce * mass;
}

float driftFactor(float current, float turn, float yawRate, float reverseAngularVelocity, float speed, float dt) {
  if (speed > kDriftSpeed) {
    // With turn 1, yawRate -1 and reverseAngularVelocity 2, k is 0.5 and the factor 0. A yaw rate
    // of the other sign clamps k to 0 and leaves the factor at 1.
    float k = mathf::clamp((turn > 0 ? -1.0f : 1.0f) * yawRate / reverseAngularVelocity, 0.0f, 1.0f);
    return mathf::lerp(1.0f, -1.0f, k);
  }
  return mathf::lerp(current, 1.0f, dt * kDriftRecovery);
}

float quadPitchTorque(VehiclesInputType lastInput, float upright, float forwardDotUp, float mass,
                      float frontBrakeFactor, float forceAccelerateFactor) {
  float torque = 0;
  if (lastInput == VehiclesInputType::FrontBrake) torque += mass * frontBrakeFactor * upright;
  else if (lastInput == VehiclesInputType::ForceAccelerate) torque += -(mass * forceAccelerateFactor * upright);
  // Three times the boost's own torque, so it wins while boosting: per unit of mass, factor 10 and
  // upright 0.7 give -7 + 21 = 14, nose down.
  if (forwardDotUp > kNoseLimit) torque += mass * 3 * forceAccelerateFactor * upright;
  else if (forwardDotUp < -kNoseLimit) torque += -mass * 3 * forceAccelerateFactor * upright;
  return torque;
}

}  // namespace game::rider_balance
