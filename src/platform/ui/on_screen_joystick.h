#pragma once
// An on-screen stick: dragging a pointer that went down on it sets two named virtual axes to
// the drag's offset from where it went down, divided by `movementRange` (screen pixels) and
// limited to a length of 1; releasing it returns both to 0. An empty axis name is not fed.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"

namespace platform {

class OnScreenJoystick : public Component, public PointerHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float movementRange = 100;

  void onPointerDown(const PointerEventData& event) override;
  void onDrag(const PointerEventData& event) override;
  void onPointerUp(const PointerEventData& event) override;
  void onDisable() override;

 private:
  void feed(Vector2 value);
  bool held_ = false;
};

}  // namespace platform
