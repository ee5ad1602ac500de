#include "game/wheels/wheel.h"

#include "game/wheels/steering.h"
#include "game/wheels/vehicle.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"

namespace game {

using namespace platform;

namespace {
constexpr float kWattsPerHorsepower = 746.0f;
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

platform::HingeJoint* Wheel::joint() const { return getComponent<HingeJoint>(); }

float Wheel::radius() const { return transform().lossyScale().y * 0.5f; }

float Wheel::tractionForce() const {
  if (maxVelocityMPS <= 0) return 0;
  return horsepower * kWattsPerHorsepower / maxVelocityMPS;
}

void Wheel::awake() {
  if (GameObject* parent = gameObject().parent()) steering_ = parent->getComponentInParent<Steering>();
  if (auto* vehicle = gameObject().getComponentInParent<Vehicle>()) vehicleRoot_ = &vehicle->gameObject();
}

// Contacts are reported after the step: the flag is cleared before it and set by them.
void Wheel::fixedUpdate() { isGrounded = false; }

void Wheel::onCollisionEnter(Collision& collision) { touched(collision); }

void Wheel::onCollisionStay(Collision& collision) { touched(collision); }

void Wheel::touched(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other) return;
  // The vehicle's own parts (body, swing arm, the rider's ragdoll) are not the ground.
  if (vehicleRoot_ && (other == vehicleRoot_.get() || other->isChildOf(*vehicleRoot_))) return;
  isGrounded = true;
}

void Wheel::onEnable() {
  if (auto* hinge = joint()) hinge->useMotor = parameters.useMotor || isBraking;
  applyMotor();
}

void Wheel::SetVelocity(float velocity) {
  // A command at the limit itself is applied too: a boost clamps the command to exactly the
  // limit, and the wheel must follow it there.
  if (velocity == velocityMPS || mathf::abs(velocity) > maxVelocityMPS) return;
  velocityMPS = velocity;
  applyMotor();
}

void Wheel::StartBrake() {
  if (parameters.useMotor) return;
  isBraking = true;
  if (auto* hinge = joint()) hinge->useMotor = true;
  applyMotor();
}

void Wheel::EndBrake() {
  if (parameters.useMotor) return;
  isBraking = false;
  if (auto* hinge = joint()) hinge->useMotor = false;
}

void Wheel::StopControl() {
  velocityMPS = 0;
  applyMotor();
}

void Wheel::applyMotor() {
  auto* hinge = joint();
  if (!hinge) return;
  float r = radius();
  hinge->motor.targetVelocity = r > 0 ? velocityMPS / r * kDegreesPerRadian : 0;
  hinge->motor.force = tractionForce() * r;
}

REGISTER_COMPONENT(Wheel, platform::Component) {
  t.field("parameters", &Wheel::parameters)
      .field("horsepower", &Wheel::horsepower)
      .field("maxVelocityMPS", &Wheel::maxVelocityMPS)
      .field("velocityMPS", &Wheel::velocityMPS)
      .field("isBraking", &Wheel::isBraking)
      .field("isGrounded", &Wheel::isGrounded)
      .operation("SetVelocity", &Wheel::SetVelocity)
      .operation("StartBrake", &Wheel::StartBrake)
      .operation("EndBrake", &Wheel::EndBrake)
      .operation("StopControl", &Wheel::StopControl);
}

}  // namespace game
