#pragma once
// Implemented by components that follow a pointer themselves (touch pads, on-screen sticks):
// the UI delivers the press, the drags and the release of a pointer that went down on their
// element, in screen pixels (origin at the bottom left).
#include "platform/math/vector2.h"

namespace platform {

struct PointerEventData {
  int pointerId = 0;  // a finger id, or -1 for the mouse
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void onPointerDown(const PointerEventData& event) {}
  virtual void onDrag(const PointerEventData& event) {}
  virtual void onPointerUp(const PointerEventData& event) {}
};

}  // namespace platform
