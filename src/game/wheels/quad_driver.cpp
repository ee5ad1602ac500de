/*
 * Adds riding assists after the base driver's physics step, chosen by the last input kind the
 * controller reported. start subscribes a callback that stores the kind, and fixedUpdate reads it,
 * so an assist lasts until another kind arrives. A slide takes precedence over the pitch help.
 */
#include "game/wheels/quad_driver.h"

#include "game/wheels/rider_balance.h"
#include "game/wheels/vehicle.h"
#include "game/wheels/vehicle_user_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

namespace {
constexpr float kAssistSpeed = 2.5f;
}

// The callback captures this, so onDestroy has to remove it. subscribed_ remembers the controller
// it was added to, even if vehicleController changes later, and keeps a second start from
// subscribing twice.
void QuadDriver::start() {
  if (vehicleController && !subscribed_) {
    subscribed_ = vehicleController;
    inputId_ = vehicleController->OnInput.add([this](VehiclesInputType kind) { inputType = kind; });
  }
}

void QuadDriver::onDestroy() {
  if (subscribed_) subscribed_->OnInput.remove(inputId_);
}

void QuadDriver::fixedUpdate() {
  Driver::fixedUpdate();
  if (!controlled() || !vehicle || !vehicle->body) return;
  Rigidbody& body = *vehicle->body;
  const Transform& vt = vehicle->transform();
  Vector3 v = body.velocity();
  if (rider_balance::isSliding(v, vt.forward())) {
    vehicle->BackBrake(1);
    return;
  }
  if (v.magnitude() < kAssistSpeed) return;
  // The cosine of the tilt: 1 when upright, 0 on the side, so the torque fades as the quad tips
  // over.
  float upright = Vector3::dot(vt.up(), Vector3::up());
  float pitch = rider_balance::quadPitchTorque(inputType, upright, Vector3::dot(vt.forward(), Vector3::up()), body.mass,
                                               frontBrakeFactor, forceAccelerateFactor);
  if (pitch != 0) body.addRelativeTorque(Vector3::right() * pitch);
}

REGISTER_COMPONENT(QuadDriver, Driver) {
  t.field("forceAccelerateFactor", &QuadDriver::forceAccelerateFactor)
      .field("frontBrakeFactor", &QuadDriver::frontBrakeFactor)
      .field("inputType", &QuadDriver::inputType)
      .field("stoppieFactor", &QuadDriver::stoppieFactor)
      .field("wheelieFactor", &QuadDriver::wheelieFactor)
      .field("driftFactor", &QuadDriver::driftFactor);
}

}  // namespace game
