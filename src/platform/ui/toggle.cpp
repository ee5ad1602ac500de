/*
 * Registers the toggle and runs its bindings only on a real change.
 */
#include "platform/ui/toggle.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

REGISTER_COMPONENT(Toggle, Selectable) {
  t.field("isOn", &Toggle::isOn).field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::setIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  // isOn is already updated here, so a binding reads the new state.
  onValueChanged.invoke(world());
}

}  // namespace platform
