/*
 * Loads the regular and bold UI fonts from the system's data directories into ImGui's atlas,
 * falling back to ImGui's built-in font so that both end up set.
 */
#include "platform/render/internal/ui_fonts.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <imgui.h>

namespace platform {

namespace {

constexpr float kAtlasSize = 40.0f;

// The first directory holding the file wins; the result is empty when none does.
std::string findFont(const char* file) {
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";  // the XDG default
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    std::filesystem::path p = std::filesystem::path(list.substr(start, end - start)) / "fonts/truetype/dejavu" / file;
    // With an error code, an unreadable directory counts as a miss instead of throwing.
    std::error_code ec;
    if (!p.empty() && std::filesystem::is_regular_file(p, ec)) return p.string();
    start = end + 1;
  }
  return {};
}

}  // namespace

UiFonts UiFonts::load() {
  ImGuiIO& io = ImGui::GetIO();
  UiFonts fonts;
  std::string regular = findFont("DejaVuSans.ttf");
  std::string bold = findFont("DejaVuSans-Bold.ttf");
  // Inclusive pairs ended by 0. Static because ImGui keeps the pointer until the atlas is built.
  static const ImWchar ranges[] = {0x0020, 0x00FF, 0x2013, 0x2026, 0x2190, 0x2193, 0};
  if (!regular.empty()) fonts.regular = io.Fonts->AddFontFromFileTTF(regular.c_str(), kAtlasSize, nullptr, ranges);
  if (fonts.regular && !bold.empty())
    fonts.bold = io.Fonts->AddFontFromFileTTF(bold.c_str(), kAtlasSize, nullptr, ranges);
  // Must be read before the fallback below fills in `regular`.
  fonts.scalable = fonts.regular != nullptr;
  if (!fonts.regular) fonts.regular = io.Fonts->AddFontDefault();
  if (!fonts.bold) fonts.bold = fonts.regular;
  return fonts;
}

}  // namespace platform
