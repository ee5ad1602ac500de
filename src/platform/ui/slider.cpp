/*
 * Registers the slider and passes both setters through one clamp-and-round step, with or without
 * running the bindings.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"

namespace platform {

REGISTER_COMPONENT(Slider, Selectable) {
  t.field("value", &Slider::value)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("onValueChanged", &Slider::onValueChanged);
}

float Slider::constrain(float v) const {
  // The bounds are sorted first, so minValue 10 with maxValue 0 still clamps 12 to 10.
  float lo = mathf::min(minValue, maxValue), hi = mathf::max(minValue, maxValue);
  v = mathf::clamp(v, lo, hi);
  return wholeNumbers ? std::nearbyint(v) : v;
}

void Slider::setValue(float v) {
  v = constrain(v);
  // Compared after constraining: at a maximum of 1, setValue(5) runs no bindings.
  if (v == value) return;
  value = v;
  onValueChanged.invoke(world());
}

void Slider::setValueWithoutNotify(float v) { value = constrain(v); }

float Slider::normalizedValue() const {
  // Equal bounds span no range, so the position is given as 0.
  return minValue == maxValue ? 0.0f : mathf::inverseLerp(minValue, maxValue, value);
}

}  // namespace platform
