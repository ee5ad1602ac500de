#pragma once
// How an immediate-mode label or button draws its text. A font size of 0 is the default size.
#include "platform/math/color.h"
#include "platform/ui/text.h"

namespace platform {

struct GuiStyle {
  int fontSize = 0;
  Color textColor = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
};

}  // namespace platform
