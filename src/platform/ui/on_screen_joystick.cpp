/*
 * Turns a drag into two virtual axis values, which go back to 0 on release or when the stick is
 * disabled while held.
 */
#include "platform/ui/on_screen_joystick.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace platform {

REGISTER_COMPONENT(OnScreenJoystick, Component) {
  t.field("horizontalAxis", &OnScreenJoystick::horizontalAxis)
      .field("verticalAxis", &OnScreenJoystick::verticalAxis)
      .field("movementRange", &OnScreenJoystick::movementRange);
}

void OnScreenJoystick::feed(Vector2 value) {
  Input& input = world().system<Input>();
  if (!horizontalAxis.empty()) input.setVirtualAxis(horizontalAxis, value.x);
  if (!verticalAxis.empty()) input.setVirtualAxis(verticalAxis, value.y);
}

void OnScreenJoystick::onPointerDown(const PointerEventData&) {
  held_ = true;
  feed({0, 0});
}

void OnScreenJoystick::onDrag(const PointerEventData& event) {
  // The range check also keeps the division below from dividing by zero.
  if (!held_ || movementRange <= 0) return;
  // With a range of 100, a drag of (50, 0) gives (0.5, 0); one of (300, 400) gives (3, 4), which
  // is shortened to (0.6, 0.8).
  feed(Vector2::clampMagnitude((event.position - event.pressPosition) / movementRange, 1));
}

void OnScreenJoystick::onPointerUp(const PointerEventData&) {
  held_ = false;
  feed({0, 0});
}

void OnScreenJoystick::onDisable() {
  if (held_) onPointerUp({});
}

}  // namespace platform
