#pragma once
// A push button: its bindings run once per click while it is interactable. A locked button is
// not interactable and shows its first child, the lock icon.
#include "platform/core/event_binding.h"
#include "platform/ui/selectable.h"

namespace platform {

class Button : public Selectable {
 public:
  BoundEvent onClick;

  void performClick() override;
  // The first child (the lock icon of level buttons), or null.
  GameObject* lockIcon() const;
  // Locked: not interactable, lock icon shown; unlocked: the reverse.
  void setLocked(bool locked);
};

}  // namespace platform
