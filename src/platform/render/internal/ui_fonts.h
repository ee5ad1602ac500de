#pragma once
// The fonts the UI draws with: DejaVu Sans (regular and bold) when the system has it (looked up
// in the XDG data folders), else Dear ImGui's built-in font. Glyphs are rasterised once at a
// large size and scaled to each text's font size.
struct ImFont;

namespace platform {

struct UiFonts {
  ImFont* regular = nullptr;
  ImFont* bold = nullptr;
  bool scalable = false;  // a TrueType font was found

  // Adds the fonts to the current ImGui context's atlas (before the renderer builds it).
  static UiFonts load();
};

}  // namespace platform
