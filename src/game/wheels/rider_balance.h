#pragma once
// The rider's balance formulas as plain functions, so that they can be checked with worked values:
// the figure's counter-roll, the motorbike's lean and balancing torque, the counter-steer factor
// and the quad's pitch assists.
#include "game/wheels/vehicles_input_type.h"
#include "platform/math/vector3.h"

namespace game::rider_balance {

// Moving faster than 2.5 m/s in a direction more than about 78 degrees off the vehicle's forward
// axis (sideways or backward).
bool isSliding(platform::Vector3 velocity, platform::Vector3 forward);
// The figure's counter-roll target in degrees: direction x -90 x (right . world up), within
// [-deltaAngle, deltaAngle].
float counterRollTarget(float rightDotUp, float direction, float deltaAngle);
// The "up" the motorbike is balanced toward: world up tilted toward the vehicle's right
// (negated when `towardLeft`) by about tiltDegrees.
platform::Vector3 leanTarget(platform::Vector3 vehicleRight, bool towardLeft, float tiltDegrees);
// Torque about the body's forward axis that turns the vehicle's up toward needDirection.
float balanceTorque(platform::Vector3 vehicleUp, platform::Vector3 vehicleRight, platform::Vector3 needDirection,
                    float stabilizingForce, float mass);
// The counter-steer factor: above 2.7 m/s it goes from 1 to -1 as the yaw rate in the steering's
// own direction grows to reverseAngularVelocity; at lower speed it eases back to 1.
float driftFactor(float current, float turn, float yawRate, float reverseAngularVelocity, float speed, float dt);
// The quad's pitch torque about the body's right axis (positive: nose down) at or above 2.5 m/s:
// a stoppie on the front brake, a wheelie on the boost, and a push back when the nose is more than
// 0.7 up or down. `upright` is vehicle up . world up, so the torques reverse on the vehicle's back.
float quadPitchTorque(VehiclesInputType lastInput, float upright, float forwardDotUp, float mass,
                      float frontBrakeFactor, float forceAccelerateFactor);

}  // namespace game::rider_balance
