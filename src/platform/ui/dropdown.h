#pragma once
// A drop-down list of text options; `value` is the index of the chosen one and its caption is
// what the closed list shows.
#include <string>
#include <vector>

#include "platform/core/event_binding.h"
#include "platform/ui/selectable.h"

namespace platform {

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  int value = 0;
  BoundEvent onValueChanged;

  void clearOptions();
  void addOptions(const std::vector<std::string>& more);
  // Clamped to the options; runs the bindings when the index changes.
  void setValue(int index);
  // The chosen option's text; empty when there are no options.
  std::string captionText() const;
  // Opening the list is the window's business; choosing goes through setValue.
  void performClick() override {}
};

}  // namespace platform
