#pragma once
// The speed commands of a vehicle as plain functions of the current command and the step time:
// throttle (reversing the input brakes ten times harder), boost, coasting and the brake decay.
namespace game::vehicle_speed {

// Throttle: unitSpeed is clamped to [-1, 1]; against the current direction of the command the
// rate is ten times the input. The result stays within [-maxVelocity, maxVelocity].
float accelerate(float velocity, float unitSpeed, float dt, float acceleration, float maxVelocity);
// Boost: velocity + acceleration * force * dt, clamped as above.
float forceAccelerate(float velocity, float force, float dt, float acceleration, float maxVelocity);
// No throttle: each step removes the fraction dt * 0.5 of the command.
float slowDown(float velocity, float dt);
// A brake held at value01 pulls the command toward (1 - value01) of itself at the factor dt * 5.
float brake(float velocity, float value01, float dt);
// The second command a braking wheel pair is held to decays toward 0 at the factor dt * 0.5.
float brakeDecay(float brakeVelocity, float dt);

}  // namespace game::vehicle_speed
