/*
 * Simulates a wheel on a body with one ray cast per update instead of a rolling shape. The update
 * first drives and damps the spin; a wheel that is airborne or on a kinematic body then only
 * brakes and turns. Otherwise the suspension force comes first, because it sets how much friction
 * the tyre may use, and a short iterative solve then exchanges impulses between spin, body and
 * ground. Spin, extension and ground hit stay in the wheel, so the pose, rpm and hit queries
 * reflect the last update.
 */
#include "platform/physics/backend/physics_wheel.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/math/mathf.h"
#include "platform/physics/backend/internal/bullet_convert.h"
#include "platform/physics/backend/internal/collision_holder.h"
#include "platform/physics/backend/physics_scene.h"

namespace platform {

namespace {
constexpr int kFrictionIterations = 4;

// Velocity change per unit impulse at a world point along dir. A null or kinematic body gives 0,
// so it counts as infinitely heavy in the sums that use this.
float denominator(PhysicsBody* body, Vector3 point, Vector3 dir) {
  if (!body || body->isKinematic()) return 0;
  return CollisionHolder::rigidBodyOf(*body)->computeImpulseDenominator(toBt(point), toBt(dir));
}

void applyImpulse(PhysicsBody* body, Vector3 impulse, Vector3 point) {
  if (!body || body->isKinematic()) return;
  btRigidBody* rb = CollisionHolder::rigidBodyOf(*body);
  // Bullet takes the offset from the centre of mass here, whereas computeImpulseDenominator takes
  // the world position.
  rb->applyImpulse(toBt(impulse), toBt(point) - rb->getCenterOfMassPosition());
}

Vector3 velocityAt(PhysicsBody* body, Vector3 point) { return body ? body->pointVelocity(point) : Vector3{}; }

// Adds `delta` to an accumulated impulse kept within [-limit, limit]; returns what was added.
float clampAccumulated(float& accumulated, float delta, float limit) {
  // Clamping the total rather than the step lets a later pass take back impulse. With 8
  // accumulated, a delta of 5 and a limit of 10, only 2 is applied.
  float next = std::clamp(accumulated + delta, -limit, limit);
  float applied = next - accumulated;
  accumulated = next;
  return applied;
}
}  // namespace

float WheelFrictionCurve::evaluate(float slip) const {
  float s = std::fabs(slip);
  float value;
  if (s <= extremumSlip) {
    // An extremumSlip of 0 yields the peak value at zero slip instead of dividing 0 by 0.
    value = extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
  } else if (s < asymptoteSlip) {
    // Reached only when asymptoteSlip exceeds extremumSlip, so the divisor is positive.
    float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    value = extremumValue + (asymptoteValue - extremumValue) * t;
  } else {
    value = asymptoteValue;
  }
  return value * stiffness;
}

PhysicsWheel::~PhysicsWheel() = default;

void PhysicsWheel::setEnabled(bool e) {
  enabled_ = e;
  if (!e) {
    // Dropping the contact makes getGroundHit return false at once; the spin speed is kept.
    grounded_ = false;
    hit_ = {};
  }
}

float PhysicsWheel::rpm() const { return omega_ * 60.0f / (2.0f * mathf::pi); }

bool PhysicsWheel::getGroundHit(WheelGroundHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void PhysicsWheel::getWorldPose(Vector3& position, Quaternion& rotation) const {
  PhysicsPose pose = body_->pose();
  Vector3 up = pose.rotation * Vector3::up();
  position = pose.transformPoint(settings_.center) - up * extension_;
  // Applied right to left: spin about the axle, then the body's rotation, then steering about the
  // body's up axis in world space.
  rotation =
      (Quaternion::angleAxis(steerAngle, up) * pose.rotation * Quaternion::angleAxis(spinAngle_, Vector3::right()))
          .normalized();
}

void PhysicsWheel::update(float dt, float gravity, int wheelsOnBody) {
  PhysicsBody& b = *body_;
  const WheelSettings& s = settings_;
  PhysicsPose pose = b.pose();
  Vector3 up = pose.rotation * Vector3::up();
  float travel = std::max(0.0f, s.suspensionDistance);
  float radius = std::max(s.radius, 0.01f);
  // Solid disc inertia, 2.5 for the default 20 kg and 0.5 m. The floor keeps the divisions below
  // finite.
  float inertia = std::max(0.5f * s.mass * radius * radius, 1e-3f);
  Vector3 top = pose.transformPoint(s.center);

  PhysicsRayHit ray;
  // The ray spans full travel plus the radius, so it reaches the tyre's lowest point at full
  // droop.
  grounded_ = wheelRaycast(*scene_, CollisionHolder::rigidBodyOf(b), top, -up, travel + radius,
                           scene_->layerCollisionMask(layer_), ray);
  float brake = std::max(0.0f, brakeTorque);
  // The tyre's grip depends on how much it slid going into the step, not on the spin this
  // step's own torque adds before friction has acted on it.
  const float carriedOmega = omega_;
  omega_ += motorTorque * dt / inertia;
  float spinDamping = (s.wheelDampingRate * std::fabs(omega_)) * dt / inertia;
  omega_ = mathf::moveTowards(omega_, 0, spinDamping);
  if (!grounded_ || b.isKinematic()) {
    extension_ = grounded_ ? std::clamp(ray.distance - radius, 0.0f, travel) : travel;
    if (!grounded_) hit_ = {};
    omega_ = mathf::moveTowards(omega_, 0, brake * dt / inertia);
    spinAngle_ = std::fmod(spinAngle_ + omega_ * dt * mathf::rad2Deg, 360.0f);
    return;
  }

  extension_ = std::clamp(ray.distance - radius, 0.0f, travel);
  float compression = travel - extension_;
  PhysicsBody* ground = ray.collider ? ray.collider->body() : nullptr;
  Vector3 point = ray.point;
  Vector3 normal = ray.normal;
  Vector3 relative = b.pointVelocity(point) - velocityAt(ground, point);

  // Suspension: the spring carries the body's share of weight at the rest position.
  float sprung = b.mass() / static_cast<float>(std::max(1, wheelsOnBody));
  float rest = (1.0f - mathf::clamp01(s.targetPosition)) * travel;
  float compressionSpeed = -Vector3::dot(relative, up);
  // With default settings, 1200 kg on four wheels and level ground, 0.20 m of compression at rest
  // gives 2943 N of weight plus 35000 * 0.05 = 1750 N of spring.
  float force = sprung * gravity * std::max(0.0f, Vector3::dot(up, normal)) + s.spring * (compression - rest) +
                s.damper * compressionSpeed;
  // The ground can push the wheel but not pull it down.
  force = std::max(0.0f, force);
  Vector3 applyAt = point + up * s.forceAppPointDistance;
  b.addForceAtPosition(up * force, applyAt);
  if (ground && !ground->isKinematic()) ground->addForceAtPosition(-up * force, point);

  // Tyre friction as impulses at the contact, solved together with the wheel's spin.
  Quaternion steer = Quaternion::angleAxis(steerAngle, up);
  Vector3 forward = Vector3::projectOnPlane(steer * (pose.rotation * Vector3::forward()), normal).normalized();
  // The projection vanishes when the heading is parallel to the ground normal.
  if (forward.sqrMagnitude() == 0) forward = steer * (pose.rotation * Vector3::forward());
  Vector3 side = Vector3::cross(normal, forward).normalized();

  float forwardSlip = Vector3::dot(relative, forward) - omega_ * radius;
  float sidewaysSlip = Vector3::dot(relative, side);
  auto limitOf = [force, dt](const WheelFrictionCurve& c, float slip) {
    // Below the extremum the cap is the full peak, not the rising part of the curve, which would
    // leave a wheel at zero slip no grip to hold still. The solve uses only as much of the cap as
    // it needs.
    float mu = std::fabs(slip) < c.extremumSlip ? c.extremumValue * c.stiffness : c.evaluate(slip);
    return std::max(0.0f, mu) * force * dt;
  };
  float carriedSlip = Vector3::dot(relative, forward) - carriedOmega * radius;
  float forwardLimit = limitOf(s.forwardFriction, carriedSlip);
  float sideLimit = limitOf(s.sidewaysFriction, sidewaysSlip);
  float brakeLimit = brake * dt;
  // The last term is the wheel's own spin, which also yields to a forward impulse; sideways
  // friction has no such term.
  float forwardDen =
      denominator(&b, applyAt, forward) + denominator(ground, point, forward) + radius * radius / inertia;
  float sideDen = denominator(&b, applyAt, side) + denominator(ground, point, side);
  float forwardAcc = 0, sideAcc = 0, brakeAcc = 0;
  for (int it = 0; it < kFrictionIterations; ++it) {
    if (brakeLimit > 0) {
      // Asks for the impulse that would stop the spin entirely; the limit decides how much of it
      // the brake can deliver.
      float applied = clampAccumulated(brakeAcc, -omega_ * inertia, brakeLimit);
      omega_ += applied / inertia;
    }
    Vector3 v = b.pointVelocity(point) - velocityAt(ground, point);
    if (forwardDen > 0) {
      float slip = Vector3::dot(v, forward) - omega_ * radius;
      float applied = clampAccumulated(forwardAcc, -slip / forwardDen, forwardLimit);
      applyImpulse(&b, forward * applied, applyAt);
      applyImpulse(ground, forward * -applied, point);
      // The reaction to pushing the body forward slows the wheel.
      omega_ -= applied * radius / inertia;
    }
    // Read again because the forward impulse may have changed the sideways velocity.
    v = b.pointVelocity(point) - velocityAt(ground, point);
    if (sideDen > 0) {
      float applied = clampAccumulated(sideAcc, -Vector3::dot(v, side) / sideDen, sideLimit);
      applyImpulse(&b, side * applied, applyAt);
      applyImpulse(ground, side * -applied, point);
    }
  }
  spinAngle_ = std::fmod(spinAngle_ + omega_ * dt * mathf::rad2Deg, 360.0f);

  hit_.point = point;
  hit_.normal = normal;
  hit_.forwardDir = forward;
  hit_.sidewaysDir = side;
  hit_.force = force;
  hit_.forwardSlip = forwardSlip;
  hit_.sidewaysSlip = sidewaysSlip;
  hit_.collider = ray.collider;
}

}  // namespace platform
