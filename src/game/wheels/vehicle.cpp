/*
 * Turns throttle, brake and steering commands into wheel speeds and damps the chassis. The speed
 * commands change one shared target, velocityMPS, and pass it to wheels picked by their useMotor
 * and useBrake flags and, when braking, by axle. FrontBrake gives the rear motor wheels a second
 * value, brakeVelocityMPS, which StartBrake has to seed first. While an enabled controller is
 * present, fixedUpdate resists side slip, roll and yaw; lateUpdate refreshes the speed and
 * attitude readouts and then notifies listeners.
 */
#include "game/wheels/vehicle.h"

#include <cmath>

#include "game/wheels/absorber.h"
#include "game/wheels/rider_balance.h"
#include "game/wheels/vehicle_speed.h"
#include "game/wheels/vehicle_user_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

namespace {
constexpr float kMaxAngularVelocity = 50;  // rad/s for every body of the vehicle
// A separate constant from the one of the same name in rider_balance: changing it here does not
// move the isSliding threshold.
constexpr float kSlideSpeed = 2.5f;        // m/s above which sideways sliding is resisted
constexpr float kDampedRate = 50;          // rad/s: the roll and yaw rates are clamped to this
}  // namespace

// The fixed step even when called from a frame update, so each speed command stands for one
// physics step.
float Vehicle::stepTime() const { return static_cast<float>(world().time().fixedDeltaTime()); }

void Vehicle::driveMotorWheels() {
  for (auto& w : wheels)
    if (w && w->parameters.useMotor) w->SetVelocity(velocityMPS);
}

// The wheels receive a target speed, not a force. Wheels without useMotor are not told of it.
void Vehicle::Accelerate(float unitSpeed) {
  velocityMPS =
      vehicle_speed::accelerate(velocityMPS, unitSpeed, stepTime(), parameters.acceleration, parameters.maxVelocityMPS);
  driveMotorWheels();
}

void Vehicle::ForceAccelerate(float force) {
  velocityMPS = vehicle_speed::forceAccelerate(velocityMPS, force, stepTime(), parameters.acceleration,
                                               parameters.maxVelocityMPS);
  driveMotorWheels();
}

void Vehicle::SlowDown() {
  velocityMPS = vehicle_speed::slowDown(velocityMPS, stepTime());
  driveMotorWheels();
}

// Front wheels with useBrake follow the braked target. Rear motor wheels follow brakeVelocityMPS
// instead, which decays on its own, so they are not tied to the front wheels' falling speed.
void Vehicle::FrontBrake(float value01) {
  float t = stepTime();
  velocityMPS = vehicle_speed::brake(velocityMPS, value01, t);
  for (auto& w : wheels) {
    if (!w) continue;
    if (w->isFront()) {
      if (w->parameters.useBrake) w->SetVelocity(velocityMPS);
    } else {
      brakeVelocityMPS = vehicle_speed::brakeDecay(brakeVelocityMPS, t);
      if (w->parameters.useMotor) w->SetVelocity(brakeVelocityMPS);
    }
  }
}

// Rear wheels with useBrake take the braked target whether or not they have a motor. QuadDriver
// also calls this with 1 on each step of a slide, without StartBrake.
void Vehicle::BackBrake(float value01) {
  float t = stepTime();
  velocityMPS = vehicle_speed::brake(velocityMPS, value01, t);
  for (auto& w : wheels) {
    if (!w) continue;
    if (w->isFront()) {
      brakeVelocityMPS = vehicle_speed::brakeDecay(brakeVelocityMPS, t);
      if (w->parameters.useMotor) w->SetVelocity(velocityMPS);
    } else if (w->parameters.useBrake) {
      w->SetVelocity(velocityMPS);
    }
  }
}

// Starts the decay from the current target speed. Without this, the first FrontBrake would send
// the rear motor wheels a value left over from earlier braking.
void Vehicle::StartBrake(bool isFront) {
  brakeVelocityMPS = velocityMPS;
  for (auto& w : wheels)
    if (w && w->isFront() == isFront) w->StartBrake();
}

void Vehicle::EndBrake(bool isFront) {
  for (auto& w : wheels)
    if (w && w->isFront() == isFront) w->EndBrake();
}

void Vehicle::RotateSteering(float unitSpeed) {
  if (steering) steering->Rotate(unitSpeed);
}

void Vehicle::NormalizeSteering() {
  if (steering) steering->Normalize();
}

// Walks the children instead of the wheels list, so a wheel missing from the list stops as well.
// The controller stays enabled and can speed the vehicle up again; StopControl is the one that
// disables it.
void Vehicle::ForceStopControl() {
  velocityMPS = 0;
  for (Wheel* w : gameObject().getComponentsInChildren<Wheel>(true)) w->StopControl();
}

void Vehicle::StopControl() {
  ForceStopControl();
  if (auto* c = getComponent<VehicleUserController>()) c->setEnabled(false);
}

void Vehicle::SetSteering() {
  if (!steering) return;
  // sameValues ignores the name, so a mere renaming does not rewrite the joint and body. The name
  // travels the other way, from the steering object back into both records.
  if (!steering->parameters.sameValues(steeringParameter)) {
    steering->parameters = steeringParameter;
    steering->applyParameters();
  }
  steeringParameter.name = steering->name();
  steering->parameters.name = steeringParameter.name;
}

// Pairs wheels and parameters by index and stops at the shorter list. Names come from the wheel
// objects, the other values from wheelsParameters. The copy has to precede the count, which reads
// useMotor from the wheels.
void Vehicle::SetWheels() {
  int motorWheels = 0;
  for (size_t i = 0; i < wheels.size() && i < wheelsParameters.size(); ++i) {
    if (!wheels[i]) continue;
    wheelsParameters[i].name = wheels[i]->name();
    wheels[i]->parameters = wheelsParameters[i];
  }
  for (auto& w : wheels)
    if (w && w->parameters.useMotor) ++motorWheels;
  // Runs only when parameters differ from the copy kept at the last change.
  if (!(parameters == oldParameters)) {
    oldParameters = parameters;
    for (auto& w : wheels) {
      if (!w) continue;
      // 30 horsepower over two motor wheels gives 15 each; with no motor wheel the share is 0, not
      // a division by zero.
      w->horsepower = motorWheels > 0 ? parameters.horsepower / static_cast<float>(motorWheels) : 0;
      w->maxVelocityMPS = parameters.maxVelocityMPS;
    }
  }
}

// Keeps the parts in step with the vehicle's own enabled state; both onEnable and onDisable go
// through here.
void Vehicle::enableParts(bool on) {
  GameObject& root = gameObject();
  for (Steering* s : root.getComponentsInChildren<Steering>(true)) s->setEnabled(on);
  for (Absorber* a : root.getComponentsInChildren<Absorber>(true)) a->setEnabled(on);
  for (Wheel* w : root.getComponentsInChildren<Wheel>(true)) w->setEnabled(on);
}

void Vehicle::onEnable() {
  for (Rigidbody* r : gameObject().getComponentsInChildren<Rigidbody>(true))
    r->setMaxAngularVelocity(kMaxAngularVelocity);
  // Each enabling starts from rest, whatever target speed was loaded or left over.
  velocityMPS = 0;
  // The marker's local position is passed on unconverted, so moving the marker under another
  // parent changes the result even if it stays put in the world.
  if (body && centerOfMass) body->setCenterOfMass(centerOfMass->transform().localPosition());
  // Replaces any controller assigned earlier. fixedUpdate applies its forces only while this one
  // exists and is enabled.
  vehicleController = getComponent<VehicleUserController>();
  enableParts(true);
}

void Vehicle::onDisable() { enableParts(false); }

void Vehicle::lateUpdate() {
  const Transform& t = transform();
  const Vector3 f = t.forward();
  if (body) {
    Vector3 v = body->velocity();
    speedMPS = v.magnitude();
    isSliding = rider_balance::isSliding(v, f);
  }
  // Degrees from world +z toward +x: a forward of (1, 0, 0) gives 90.
  if (f.x != 0 || f.z != 0) heading = std::atan2(f.x, f.z) * mathf::rad2Deg;  // kept while nose-up
  // Rounding can carry the dot product of unit vectors just past 1, where asin returns NaN, hence
  // the clamp. A forward rising by 0.5 gives a pitch of 30.
  pitch = std::asin(mathf::clamp(Vector3::dot(f, Vector3::up()), -1.0f, 1.0f)) * mathf::rad2Deg;
  // Negated so that roll is positive with the right side down: a right axis dropping by 0.5 gives
  // 30.
  roll = -std::asin(mathf::clamp(Vector3::dot(t.right(), Vector3::up()), -1.0f, 1.0f)) * mathf::rad2Deg;
  // Raised last, so listeners read this frame's values.
  OnUpdade.raise();
}

// Applies velocity-proportional damping along the body's own axes. Each term is scaled by mass, so
// the side-slip deceleration is the same for light and heavy vehicles.
void Vehicle::fixedUpdate() {
  if (!vehicleController || !vehicleController->enabled() || !body) return;
  Rigidbody& b = *body;
  const Transform& t = transform();
  const float mass = b.mass;
  Vector3 v = b.velocity();
  if (v.magnitude() > kSlideSpeed) {
    float sideways = Vector3::dot(v, t.right());
    // Sign times magnitude is just the sideways speed, so the push is -mass x sideways: 200 kg
    // slipping right at 3 m/s gets 600 N to the left.
    b.addRelativeForce(Vector3::right() * (-mathf::sign(sideways) * mass * mathf::abs(sideways)));
  }
  Vector3 w = b.angularVelocity();
  // This local is a rate in rad/s and hides the member roll, an angle in degrees.
  float roll = mathf::clamp(Vector3::dot(w, t.forward()), -kDampedRate, kDampedRate);
  b.addRelativeTorque(Vector3::forward() * (-roll * mass));
  float yaw = mathf::clamp(Vector3::dot(w, t.up()), -kDampedRate, kDampedRate);
  // Steering releases the yaw damping: turn 0 keeps all of it, 0.25 three quarters, and 1 or -1
  // none, so a full turn is not held back. Beyond that range the factor would go negative and feed
  // the spin.
  b.addRelativeTorque(Vector3::up() * (-yaw * mass * (1 - mathf::abs(vehicleController->turn))));
}

}  // namespace game

namespace game {

// Values set here for pitch and roll last only until the next lateUpdate, and velocityMPS only
// until onEnable.
REGISTER_COMPONENT(Vehicle, platform::Component) {
  t.field("body", &Vehicle::body)
      .field("bodyCollider", &Vehicle::bodyCollider)
      .field("centerOfMass", &Vehicle::centerOfMass)
      .field("parameters", &Vehicle::parameters)
      .field("oldParameters", &Vehicle::oldParameters)
      .field("vehicleController", &Vehicle::vehicleController)
      .field("steeringParameter", &Vehicle::steeringParameter)
      .field("wheelsParameters", &Vehicle::wheelsParameters)
      .field("steering", &Vehicle::steering)
      .field("wheels", &Vehicle::wheels)
      .field("velocityMPS", &Vehicle::velocityMPS)
      .field("brakeVelocityMPS", &Vehicle::brakeVelocityMPS)
      .field("speedMPS", &Vehicle::speedMPS)
      .field("isSliding", &Vehicle::isSliding)
      .field("heading", &Vehicle::heading)
      .field("pitch", &Vehicle::pitch)
      .field("roll", &Vehicle::roll)
      .operation("Accelerate", &Vehicle::Accelerate)
      .operation("ForceAccelerate", &Vehicle::ForceAccelerate)
      .operation("FrontBrake", &Vehicle::FrontBrake)
      .operation("BackBrake", &Vehicle::BackBrake)
      .operation("SlowDown", &Vehicle::SlowDown)
      .operation("StartBrake", &Vehicle::StartBrake)
      .operation("EndBrake", &Vehicle::EndBrake)
      .operation("RotateSteering", &Vehicle::RotateSteering)
      .operation("NormalizeSteering", &Vehicle::NormalizeSteering)
      .operation("StopControl", &Vehicle::StopControl)
      .operation("ForceStopControl", &Vehicle::ForceStopControl)
      .operation("SetSteering", &Vehicle::SetSteering)
      .operation("SetWheels", &Vehicle::SetWheels);
}

}  // namespace game
