#pragma once
// How a force or torque added to a rigid body is interpreted.
namespace platform {

enum class ForceMode {
  Force,           // newtons, applied over the next physics step (mass-dependent)
  Acceleration,    // metres per second squared over the next step (mass-independent)
  Impulse,         // newton-seconds, applied at once (mass-dependent)
  VelocityChange,  // metres per second, applied at once (mass-independent)
};

}  // namespace platform
