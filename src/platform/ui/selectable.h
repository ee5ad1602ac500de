#pragma once
// What elements that the player presses have in common: the interactable flag. A press reaches
// an element only while it is interactable, enabled and its object active.
#include "platform/core/component.h"

namespace platform {

class Selectable : public Component {
 public:
  bool interactable = true;

  bool isInteractable() const { return interactable && isActiveAndEnabled(); }

  // Runs the element's response to a click (the caller has checked isInteractable()).
  virtual void performClick() = 0;

 protected:
  Selectable() = default;
};

}  // namespace platform
