#include "platform/packages/vehicle_drive.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace platform {

namespace {
// Below this speed (m/s) the vehicle counts as stopped: throttle the other way reverses, and
// no throttle holds it.
constexpr float kStopSpeed = 0.5f;
// Sliding (m/s) between tyre and ground past which a wheel's torque is withheld for a step.
constexpr float kSlipAllowance = 0.6f;
// Share of the weight the automatic brake torque asks of the tyres.
constexpr float kBrakeGrip = 0.7f;

// How fast the tyre's surface moves past the ground in the direction the torque pushes
// (positive: the wheel spins faster than it rolls, for a forward torque). 0 in the air.
float slipAlong(const WheelCollider& w, const Rigidbody& body, float direction) {
  WheelHit hit;
  if (!w.getGroundHit(hit)) return 0;
  const float rolling = Vector3::dot(body.getPointVelocity(hit.point), hit.forwardDir);
  const float surface = w.rpm() * (2 * mathf::pi / 60) * w.radius;
  return (surface - rolling) * direction;
}
}  // namespace

void VehicleDrive::start() {
  if (started_) return;
  started_ = true;
  std::vector<WheelCollider*> found = gameObject().getComponentsInChildren<WheelCollider>(true);
  if (found.empty()) makeWheels(found);
  if (found.empty()) return;
  // Front wheels are those ahead of the middle of the wheel base.
  const Transform& self = transform();
  auto along = [&self](const WheelCollider* w) {
    return self.inverseTransformPoint(w->transform().transformPoint(w->center)).z;
  };
  float minZ = along(found.front()), maxZ = minZ;
  for (const WheelCollider* w : found) {
    minZ = std::min(minZ, along(w));
    maxZ = std::max(maxZ, along(w));
  }
  const float middle = (minZ + maxZ) * 0.5f;
  for (WheelCollider* w : found) drive_.push_back({w, found.size() == 1 || along(w) > middle + 1e-3f});
  radius_ = found.front()->radius;
}

std::vector<WheelCollider*> VehicleDrive::wheels() const {
  std::vector<WheelCollider*> out;
  for (const Wheel& w : drive_)
    if (WheelCollider* c = w.collider.get()) out.push_back(c);
  return out;
}

void VehicleDrive::makeWheels(std::vector<WheelCollider*>& out) {
  BoxCollider* box = getComponent<BoxCollider>();
  if (!box) {
    world().log().warning("VehicleDrive on '" + name() + "': no wheel colliders and no BoxCollider to place them by");
    return;
  }
  const Vector3 half = box->size * 0.5f;
  const float radius = std::max(0.05f, wheelRadius);
  const float travel = std::max(0.0f, suspensionDistance);
  const float x = std::max(0.1f, half.x - 0.25f);
  const float z = std::max(0.1f, half.z - radius - 0.3f);
  Rigidbody* body = getComponent<Rigidbody>();
  const float share = (body ? body->mass : 1000.0f) / 4;
  // A spring of 1.5 Hz under its share of the mass, damped at half of critical.
  const float omega = 2 * mathf::pi * 1.5f;
  const float spring = suspensionSpring > 0 ? suspensionSpring : share * omega * omega;
  const float damper = suspensionDamper > 0 ? suspensionDamper : std::sqrt(spring * share);
  // At rest the suspension stands at half of its travel (the spring's target position), so the
  // top of the suspension sits that far plus the radius above where the tyre meets the ground.
  const float bottom = box->center.y - half.y;
  const float top = bottom - groundClearance + radius + travel * 0.5f;
  for (float sz : {1.0f, -1.0f})
    for (float sx : {-1.0f, 1.0f}) {
      auto& w = gameObject().addComponent<WheelCollider>();
      w.center = {box->center.x + sx * x, top, box->center.z + sz * z};
      w.radius = radius;
      w.mass = wheelMass;
      w.suspensionDistance = travel;
      w.suspensionSpring = {spring, damper, 0.5f};
      out.push_back(&w);
    }
}

float VehicleDrive::readThrottle() {
  Input& input = world().system<Input>();
  const bool accelerate = input.getButton("Accelerate"), brake = input.getButton("Brake");
  if (accelerate != brake) return accelerate ? 1.0f : -1.0f;
  return std::clamp(input.getAxis("Vertical"), -1.0f, 1.0f);
}

float VehicleDrive::torquePerWheel(const Rigidbody& body) const {
  if (motorTorque > 0) return motorTorque;
  return body.mass * acceleration * radius_ / static_cast<float>(drive_.size());
}

float VehicleDrive::brakePerWheel(const Rigidbody& body) const {
  if (brakeTorque > 0) return brakeTorque;
  const float g = std::fabs(world().system<Physics>().gravity().y);
  return body.mass * g * kBrakeGrip * radius_ / static_cast<float>(drive_.size());
}

void VehicleDrive::fixedUpdate() {
  start();
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body || drive_.empty()) return;
  if (body->isKinematic) {
    // Frozen: nothing to push against; the wheels only stop turning.
    for (const Wheel& w : drive_)
      if (WheelCollider* c = w.collider.get()) {
        c->motorTorque = 0;
        c->brakeTorque = brakePerWheel(*body);
      }
    speed = 0;
    return;
  }
  throttle = readThrottle();
  const float dt = static_cast<float>(world().time().fixedDeltaTime());
  const Vector3 forward = transform().forward();
  speed = Vector3::dot(body->velocity(), forward);

  const float reverseLimit = maxReverseSpeed > 0 ? maxReverseSpeed : maxSpeed * 0.5f;
  const float fullBrake = brakePerWheel(*body);
  float motor = 0, brake = 0;
  if (throttle == 0) {
    brake = std::fabs(speed) < kStopSpeed ? fullBrake : fullBrake * rollingBrake;
  } else if (throttle * speed < 0 && std::fabs(speed) >= kStopSpeed) {
    brake = fullBrake * std::fabs(throttle);  // against the direction of travel
  } else if (throttle > 0 ? speed < maxSpeed : speed > -reverseLimit) {
    motor = torquePerWheel(*body) * throttle;
  }

  // Steering: lowered with speed, moved towards the wanted angle at turnRate.
  const float steer = std::clamp(world().system<Input>().getAxis("Horizontal"), -1.0f, 1.0f);
  const float speedShare = maxSpeed > 0 ? mathf::clamp01(std::fabs(speed) / maxSpeed) : 0.0f;
  const float lock = maxSteerAngle * (1 + (highSpeedSteer - 1) * speedShare);
  steerAngle = mathf::moveTowards(steerAngle, steer * lock, turnRate * dt);

  const float direction = motor != 0 ? (motor > 0 ? 1.0f : -1.0f) : (speed >= 0 ? -1.0f : 1.0f);
  for (const Wheel& w : drive_) {
    WheelCollider* wheel = w.collider.get();
    if (!wheel) continue;
    WheelCollider& c = *wheel;
    // A wheel already sliding against the ground gets no torque this step: a spinning one no
    // motor, a locked one no brake (except the hold at a standstill).
    const bool sliding = slipAlong(c, *body, direction) > kSlipAllowance;
    c.motorTorque = sliding ? 0 : motor;
    c.brakeTorque = sliding && std::fabs(speed) >= kStopSpeed ? 0 : brake;
    c.steerAngle = w.front ? steerAngle : 0;
  }
}

}  // namespace platform

using platform::VehicleDrive;
REGISTER_COMPONENT(VehicleDrive, platform::Component) {
  t.field("maxSpeed", &VehicleDrive::maxSpeed)
      .field("maxReverseSpeed", &VehicleDrive::maxReverseSpeed)
      .field("acceleration", &VehicleDrive::acceleration)
      .field("turnRate", &VehicleDrive::turnRate)
      .field("motorTorque", &VehicleDrive::motorTorque)
      .field("brakeTorque", &VehicleDrive::brakeTorque)
      .field("rollingBrake", &VehicleDrive::rollingBrake)
      .field("maxSteerAngle", &VehicleDrive::maxSteerAngle)
      .field("highSpeedSteer", &VehicleDrive::highSpeedSteer)
      .field("wheelRadius", &VehicleDrive::wheelRadius)
      .field("wheelMass", &VehicleDrive::wheelMass)
      .field("suspensionDistance", &VehicleDrive::suspensionDistance)
      .field("groundClearance", &VehicleDrive::groundClearance)
      .field("suspensionSpring", &VehicleDrive::suspensionSpring)
      .field("suspensionDamper", &VehicleDrive::suspensionDamper)
      .field("speed", &VehicleDrive::speed)
      .field("throttle", &VehicleDrive::throttle)
      .field("steerAngle", &VehicleDrive::steerAngle);
}
