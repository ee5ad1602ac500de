/*
 * Runs a button's click bindings, and keeps its interactable flag and lock icon in step.
 */
#include "platform/ui/button.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

REGISTER_COMPONENT(Selectable, Component) { t.field("interactable", &Selectable::interactable); }

REGISTER_COMPONENT(Button, Selectable) { t.field("onClick", &Button::onClick); }

void Button::performClick() { onClick.invoke(world()); }

GameObject* Button::lockIcon() const {
  auto& children = gameObject().children();
  return children.empty() ? nullptr : children.front().get();
}

// A button without children still changes its interactable flag; there is just no icon to switch.
void Button::setLocked(bool locked) {
  interactable = !locked;
  if (GameObject* icon = lockIcon()) icon->setActive(locked);
}

}  // namespace platform
