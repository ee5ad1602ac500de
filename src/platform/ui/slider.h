#pragma once
// A value between a minimum and a maximum (loading bars, volume): setValue clamps it, rounds it
// for whole-number sliders and runs the bindings when it changes.
#include "platform/core/event_binding.h"
#include "platform/ui/selectable.h"

namespace platform {

class Slider : public Selectable {
 public:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  BoundEvent onValueChanged;

  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float n) { setValue(minValue + (maxValue - minValue) * n); }
  // A click does nothing by itself: dragging moves the handle (setValue).
  void performClick() override {}

 private:
  float constrain(float v) const;
};

}  // namespace platform
