#pragma once
// An on-screen control that holds a named virtual input button while a pointer presses it
// ("Speedup", "Fire1", ...): the game reads it with Input::getButton / getButtonDown.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"

namespace platform {

class OnScreenButton : public Component, public PointerHandler {
 public:
  std::string buttonName;

  void onPointerDown(const PointerEventData& event) override;
  void onPointerUp(const PointerEventData& event) override;
  void onDisable() override;

 private:
  bool held_ = false;
};

}  // namespace platform
