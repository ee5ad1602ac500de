/*
 * Keeps the option list and the chosen index of a drop-down, and reports changes of the index to
 * the bindings.
 */
#include "platform/ui/dropdown.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

REGISTER_COMPONENT(Dropdown, Selectable) {
  t.field("options", &Dropdown::options)
      .field("value", &Dropdown::value)
      .field("onValueChanged", &Dropdown::onValueChanged);
}

// Resets the index directly, so the bindings do not run.
void Dropdown::clearOptions() {
  options.clear();
  value = 0;
}

void Dropdown::addOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
}

void Dropdown::setValue(int index) {
  // The lower bound is applied last, so an empty list gives 0: last is -1, index becomes -1, then
  // 0.
  int last = static_cast<int>(options.size()) - 1;
  if (index > last) index = last;
  if (index < 0) index = 0;
  if (index == value) return;
  value = index;
  onValueChanged.invoke(world());
}

std::string Dropdown::captionText() const {
  // The public value may lie outside the options, so it is checked before indexing.
  if (value < 0 || value >= static_cast<int>(options.size())) return {};
  return options[value];
}

}  // namespace platform
