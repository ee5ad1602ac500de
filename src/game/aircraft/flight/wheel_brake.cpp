/*
 * Finds the wheel collider once at start and sets its brake torque on each update, doing nothing
 * without a wheel.
 */
#include "game/aircraft/flight/wheel_brake.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/wheel_collider.h"

namespace game {

void WheelBrake::start() { Wheel = getComponent<platform::WheelCollider>(); }

void WheelBrake::update() {
  platform::WheelCollider* wheel = Wheel.get();
  if (!wheel) return;
  // Writing zero as well is what releases the brake after the button is let go.
  wheel->brakeTorque = Controller.GetButton(world()) ? BrakeTorque : 0.0f;
}

}  // namespace game

using game::WheelBrake;
REGISTER_COMPONENT(WheelBrake, platform::Component) {
  t.field("BrakeTorque", &WheelBrake::BrakeTorque).field("Controller", &WheelBrake::Controller);
}
