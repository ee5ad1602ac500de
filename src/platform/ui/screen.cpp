/*
 * Takes the screen size from the world's settings, then from later resizes. A bad setting is
 * logged and the default stays.
 */
#include "platform/ui/screen.h"

#include <nlohmann/json.hpp>

#include "platform/core/world.h"

namespace platform {

Screen::Screen(World& world) : WorldSystem(world) {
  const auto& s = world.settings();
  auto it = s.find("screen");
  if (it == s.end()) return;
  // Each side is judged alone: width 1920 with height "tall" gives 1920 x 720.
  auto dimension = [&](const char* key, int fallback) {
    auto v = it->find(key);
    if (v == it->end()) return fallback;
    if (!v->is_number_integer() || v->get<int>() <= 0) {
      world.log().error(std::string("settings: screen.") + key + ": expected a positive whole number");
      return fallback;
    }
    return v->get<int>();
  };
  if (!it->is_object()) {
    world.log().error("settings: screen: expected {\"width\": W, \"height\": H}");
    return;
  }
  width_ = dimension("width", width_);
  height_ = dimension("height", height_);
}

// A side of zero or less is ignored, which keeps the UI scale, a divisor, above zero.
void Screen::setResolution(int width, int height) {
  if (width > 0) width_ = width;
  if (height > 0) height_ = height;
}

}  // namespace platform
