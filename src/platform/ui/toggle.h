#pragma once
// An on/off switch: a click flips it; changes run its bindings.
#include "platform/core/event_binding.h"
#include "platform/ui/selectable.h"

namespace platform {

class Toggle : public Selectable {
 public:
  bool isOn = true;
  BoundEvent onValueChanged;

  void setIsOn(bool on);  // runs the bindings when the value changes
  void performClick() override { setIsOn(!isOn); }
};

}  // namespace platform
