#pragma once
// A finger on the screen (or a pointer), in screen pixels with the origin at the bottom left.
#include "platform/math/vector2.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Canceled;
};

// "began", "moved", "stationary", "ended", "canceled" (also capitalised); false when unknown.
bool touchPhaseFromName(const char* name, TouchPhase& out);

}  // namespace platform
