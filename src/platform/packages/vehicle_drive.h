#pragma once
// The vehicle-physics package's drive for the game's cars and trucks, on wheel colliders.
//
// Input: the "Vertical" axis, or the on-screen pedals (the virtual buttons "Accelerate" and
// "Brake"), is the throttle; "Horizontal" steers. Each physics step:
// - throttle along the direction of travel (or from standstill) gives motor torque on every
//   wheel, cut above `maxSpeed` forwards and above the reverse limit backwards;
// - throttle against the direction of travel brakes with `brakeTorque` until the vehicle has
//   nearly stopped, after which the same input reverses;
// - no throttle gives a light rolling brake, and holds the vehicle once it has stopped;
// - the front wheels steer up to `maxSteerAngle`, less at speed, turning at `turnRate`;
// - a wheel that spins under the motor, or locks under the brake, loses its torque for that
//   step (traction control and anti-lock), so the tyres stay near their best grip.
// Wheels: the WheelCollider components on the vehicle and below it; a vehicle without any gets
// four, made at the start on its own object at the bottom corners of its BoxCollider, so that
// the body rides `groundClearance` above the ground on them.
// A kinematic vehicle (frozen on a lift or a deck) is left alone; it drives on once released.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class Rigidbody;
class WheelCollider;

class VehicleDrive : public Component {
 public:
  float maxSpeed = 12;        // metres per second forwards; the motor is cut above it
  float maxReverseSpeed = 0;  // metres per second; 0: half of maxSpeed
  // Full-throttle acceleration on level ground (m/s^2) that gives the motor torque when
  // `motorTorque` is 0.
  float acceleration = 5;
  float turnRate = 90;          // degrees per second at which the front wheels turn
  float motorTorque = 0;        // N m on each wheel at full throttle; 0: from mass and acceleration
  float brakeTorque = 0;        // N m on each wheel at full brake; 0: about 0.7 g of braking
  float rollingBrake = 0.25f;   // fraction of brakeTorque while no throttle is given
  float maxSteerAngle = 30;     // degrees at standstill
  float highSpeedSteer = 0.3f;  // fraction of maxSteerAngle left at maxSpeed
  // Wheels made by the drive.
  float wheelRadius = 0.35f;
  float wheelMass = 20;
  float suspensionDistance = 0.2f;
  float groundClearance = 0.12f;  // of the BoxCollider's bottom face at rest
  float suspensionSpring = 0;     // N/m; 0: a 1.5 Hz ride for the vehicle's mass
  float suspensionDamper = 0;     // N s/m; 0: half of critical damping

  // State.
  float speed = 0;       // along the vehicle's heading, m/s (negative in reverse)
  float throttle = 0;    // the input of the last step, -1..1
  float steerAngle = 0;  // of the front wheels, degrees

  // The wheels it drives (those destroyed since the start are left out).
  std::vector<WheelCollider*> wheels() const;

  void start() override;
  void fixedUpdate() override;

 private:
  struct Wheel {
    Ref<WheelCollider> collider;
    bool front;
  };
  void makeWheels(std::vector<WheelCollider*>& out);
  float readThrottle();
  float torquePerWheel(const Rigidbody& body) const;
  float brakePerWheel(const Rigidbody& body) const;

  std::vector<Wheel> drive_;
  float radius_ = 0;  // of the first wheel, for the automatic torques
  bool started_ = false;
};

}  // namespace platform
