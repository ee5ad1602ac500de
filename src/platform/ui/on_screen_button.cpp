/*
 * Turns pointer presses on the control into the state of a named virtual input button.
 */
#include "platform/ui/on_screen_button.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace platform {

REGISTER_COMPONENT(OnScreenButton, Component) { t.field("buttonName", &OnScreenButton::buttonName); }

void OnScreenButton::onPointerDown(const PointerEventData&) {
  held_ = true;
  world().system<Input>().setVirtualButton(buttonName, true);
}

void OnScreenButton::onPointerUp(const PointerEventData&) {
  held_ = false;
  world().system<Input>().setVirtualButton(buttonName, false);
}

// Releases the virtual button if the control is disabled while pressed; otherwise it would stay
// down with no pointer-up to end it.
void OnScreenButton::onDisable() {
  if (held_) onPointerUp({});
}

}  // namespace platform
