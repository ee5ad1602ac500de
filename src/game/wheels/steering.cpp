/*
 * Keeps one steering angle and carries it to the pivot in one of two ways. Rotate and Normalize
 * change the angle; with a hinge joint, fixedUpdate turns the remaining error into motor speed,
 * otherwise applyAngle writes the local rotation at once. Both changes advance by one fixed step
 * per call, so their rates hold only when called once per physics step.
 */
#include "game/wheels/steering.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

namespace {
constexpr float kServoRate = 15;  // per second: degrees per second of motor speed per degree off
}

float Steering::stepTime() const { return static_cast<float>(world().time().fixedDeltaTime()); }

void Steering::Rotate(float input) {
  // With velocity 60 and a step of 0.02 s, full input moves the angle 1.2 degrees. A negative
  // driftFactor turns it against the input.
  angle =
      mathf::clamp(angle + stepTime() * input * driftFactor * parameters.velocity, -parameters.limit, parameters.limit);
  applyAngle();
}

void Steering::Normalize() {
  angle = mathf::moveTowards(angle, 0.0f, stepTime() * parameters.velocity * 0.5f);
  if (mathf::abs(angle) <= 1.0f) angle = 0;
  applyAngle();
}

void Steering::applyParameters() {
  if (auto* hinge = getComponent<HingeJoint>()) {
    hinge->useSpring = false;
    hinge->useMotor = true;
    hinge->motor.force = parameters.torque;
    hinge->useLimits = true;
    hinge->limits.min = -parameters.limit;
    hinge->limits.max = parameters.limit;
  }
  // A mass of 0 leaves the body's own mass in place.
  if (auto* body = getComponent<Rigidbody>(); body && parameters.mass > 0) body->mass = parameters.mass;
}

void Steering::awake() {
  // Taken before applyAngle writes the rotation; otherwise a loaded angle would become part of the
  // rest pose.
  restRotation_ = transform().localRotation();
  applyParameters();
  applyAngle();
}

void Steering::fixedUpdate() {
  // The joint's motor servoes the pivot to the angle: a constraint, stable at any stiffness.
  if (auto* hinge = getComponent<HingeJoint>()) {
    // An error of 4 degrees asks for 4 x 15 = 60 degrees per second, capped at twice the steering
    // velocity; a velocity of 0 means no cap.
    float speed = parameters.velocity > 0 ? parameters.velocity * 2 : mathf::infinity;
    hinge->motor.targetVelocity = mathf::clamp((angle - hinge->angle()) * kServoRate, -speed, speed);
  }
}

void Steering::applyAngle() {
  if (getComponent<HingeJoint>()) return;  // the servo follows the angle each step
  transform().setLocalRotation(restRotation_ * Quaternion::angleAxis(-angle, Vector3::up()));
}

REGISTER_COMPONENT(Steering, platform::Component) {
  t.field("parameters", &Steering::parameters)
      .field("angle", &Steering::angle)
      .field("driftFactor", &Steering::driftFactor)
      .operation("Rotate", &Steering::Rotate)
      .operation("Normalize", &Steering::Normalize);
}

}  // namespace game
