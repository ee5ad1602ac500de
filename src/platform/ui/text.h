#pragma once
// A text element: the text shown, its font size, style and alignment in its rectangle. A new
// text is dark grey (50, 50, 50), as engine users expect, not the white of other graphics.
#include <string>

#include "platform/ui/graphic.h"

namespace platform {

// Numbered as engine users know them (scene files give the numbers).
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
 public:
  static constexpr Color kDefaultColor = Color::fromBytes(50, 50, 50);

  Text() { color = kDefaultColor; }

  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
};

}  // namespace platform
