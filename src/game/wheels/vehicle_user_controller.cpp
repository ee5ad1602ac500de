/*
 * Each physics step takes raw inputs, from the shared VehicleInput values or from the component's
 * own fields, smooths steering and throttle, and issues one steering command and one speed command
 * to the vehicle. Brake presses and releases take a second path: signals subscribed in awake call
 * the vehicle's StartBrake and EndBrake directly, outside that step. The held brake value then
 * selects the braking command in fixedUpdate.
 */
#include "game/wheels/vehicle_user_controller.h"

#include "game/wheels/vehicle.h"
#include "game/wheels/vehicle_input.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

namespace {
constexpr float kDeadZone = 0.1f;
constexpr float kForceAccelerateForce = 100;
constexpr float kInputSmoothing = 10;  // per second
}  // namespace

void VehicleUserController::awake() {
  // The handlers capture this, so their ids are kept and onDestroy must remove them before the
  // object goes away.
  startId_ = VehicleInput::StartBreak->add([this](bool isFront) { VehicleInput_StartBreak(isFront); });
  endId_ = VehicleInput::EndBreak->add([this](bool isFront) { VehicleInput_EndBreak(isFront); });
  // Nothing here enables the component again, so code that assigns a vehicle later must do that
  // itself.
  if (!vehicle) setEnabled(false);
}

void VehicleUserController::onDestroy() {
  VehicleInput::StartBreak->remove(startId_);
  VehicleInput::EndBreak->remove(endId_);
}

void VehicleUserController::StopControl() {
  if (vehicle) vehicle->ForceStopControl();
}

void VehicleUserController::VehicleInput_StartBreak(bool isFront) {
  if (vehicle) vehicle->StartBrake(isFront);
}

void VehicleUserController::VehicleInput_EndBreak(bool isFront) {
  if (vehicle) vehicle->EndBrake(isFront);
}

void VehicleUserController::report(VehiclesInputType kind) {
  if (!OnInput.empty()) OnInput.raise(kind);
}

void VehicleUserController::fixedUpdate() {
  if (!vehicle) return;
  Vehicle& v = *vehicle;
  const float dt = static_cast<float>(world().time().fixedDeltaTime());
  // When isMain is false, the five input fields keep what was last written to them, so other code
  // can drive the vehicle through them.
  if (isMain) {
    horizontal = -*VehicleInput::steering;
    vertical = *VehicleInput::gas;
    frontBrake = *VehicleInput::frontBrake;
    backBrake = *VehicleInput::backBrake;
    forceAccelerate = *VehicleInput::forceAccelerate;
  }
  float bodySpeed = v.body ? v.body->velocity().magnitude() : 0;
  float maxSpeed = v.parameters.maxVelocityMPS;
  // With turnK 0.3 and the body at half its maximum speed, k is 0.65; a vehicle whose maximum
  // speed is 0 gets turnK outright.
  float k = mathf::lerp(1.0f, turnK, maxSpeed > 0 ? bodySpeed / maxSpeed : 1.0f);
  turn = mathf::lerp(turn, mathf::clamp(horizontal * k, -1.0f, 1.0f), dt * kInputSmoothing);
  speed = mathf::lerp(speed, vertical, dt * kInputSmoothing);

  if (mathf::abs(turn) <= kDeadZone) {
    v.NormalizeSteering();
  } else {
    v.RotateSteering(turn);
    report(turn >= 0 ? VehiclesInputType::RightSteering : VehiclesInputType::LeftSteering);
  }

  if (frontBrake > kDeadZone) {
    v.FrontBrake(frontBrake);
    report(VehiclesInputType::FrontBrake);
  } else if (backBrake > kDeadZone) {
    v.BackBrake(backBrake);
    report(VehiclesInputType::BackBrake);
  } else if (forceAccelerate > kDeadZone) {
    v.ForceAccelerate(kForceAccelerateForce);
    report(VehiclesInputType::ForceAccelerate);
  } else if (mathf::abs(speed) <= kDeadZone) {
    // The test above uses the smoothed throttle: with 0.02 s steps a released full throttle
    // shrinks by a fifth each step and needs eleven steps to get under the dead zone and coast.
    v.SlowDown();
  } else {
    v.Accelerate(speed);
    report(speed > 0 ? VehiclesInputType::Gas : VehiclesInputType::BackGas);
  }
}

REGISTER_COMPONENT(VehicleUserController, platform::Component) {
  t.field("vehicle", &VehicleUserController::vehicle)
      .field("isMain", &VehicleUserController::isMain)
      .field("turnK", &VehicleUserController::turnK)
      .field("horizontal", &VehicleUserController::horizontal)
      .field("vertical", &VehicleUserController::vertical)
      .field("turn", &VehicleUserController::turn)
      .field("speed", &VehicleUserController::speed)
      .field("frontBrake", &VehicleUserController::frontBrake)
      .field("backBrake", &VehicleUserController::backBrake)
      .field("forceAccelerate", &VehicleUserController::forceAccelerate)
      .operation("StopControl", &VehicleUserController::StopControl)
      .operation("VehicleInput_StartBreak", &VehicleUserController::VehicleInput_StartBreak)
      .operation("VehicleInput_EndBreak", &VehicleUserController::VehicleInput_EndBreak);
}

}  // namespace game
