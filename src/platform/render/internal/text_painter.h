#pragma once
// Draws text into a screen rectangle (pixels, origin top left) with the engine's nine alignments,
// wrapping at the rectangle's width when asked. Rich-text tags (<b>, <color=...>, <size=...>)
// are left out of what is drawn.
#include <string>
#include <string_view>

#include <imgui.h>

#include "platform/ui/text.h"

namespace platform {

class TextPainter {
 public:
  void draw(ImDrawList& list, ImFont* font, float size, ImVec2 min, ImVec2 max, std::string_view text,
            TextAnchor alignment, ImU32 color, bool wrap, bool richText);
  ImVec2 measure(ImFont* font, float size, std::string_view text) const;

 private:
  std::string plain_;  // reused: no allocation once it has grown
};

}  // namespace platform
