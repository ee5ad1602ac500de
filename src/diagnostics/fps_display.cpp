/*
 * Keeps a smoothed frame time and, while the label is on, draws it as text through the
 * immediate-mode GUI. update() goes on smoothing while the label is hidden, so the figure has
 * already settled when F3 shows it. The text is formatted into a buffer on the stack of onGUI(),
 * which needs no allocation for it.
 */
#include "diagnostics/fps_display.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/gui.h"
#include "platform/ui/screen.h"

REGISTER_COMPONENT(fpsDisplay, platform::Component) {
  t.field("deltaTime", &fpsDisplay::deltaTime).field("shown", &fpsDisplay::shown);
}

void fpsDisplay::start() {
  const nlohmann::json& settings = world().settings();
  // A setting that is missing or not a boolean leaves the field's own value in place.
  if (auto it = settings.find("showFrameRate"); it != settings.end() && it->is_boolean()) shown = it->get<bool>();
}

void fpsDisplay::update() {
  // Each frame closes a tenth of the gap: from 0.020 s, a frame of 0.030 s gives 0.021 s.
  deltaTime += (static_cast<float>(world().time().deltaTime()) - deltaTime) * 0.1f;
  if (world().system<platform::Input>().getKeyDown(platform::KeyCode::F3)) shown = !shown;
}

std::string_view fpsDisplay::format(float frameTime, char* out, size_t size) {
  int n = std::snprintf(out, size, "%.1f ms (%.0f fps)", frameTime * 1000.0f, 1.0f / frameTime);
  if (n < 0) return {};
  // snprintf returns the length the full text needs, so for a text that was cut the view covers
  // the size - 1 characters really written.
  return {out, static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1};
}

platform::Rect fpsDisplay::labelRect(int w, int h) {
  return {0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)};
}

platform::GuiStyle fpsDisplay::labelStyle(int h) {
  platform::GuiStyle style;
  style.alignment = platform::TextAnchor::UpperLeft;
  style.fontSize = h * 2 / 20;
  style.textColor = platform::Color::white();
  return style;
}

void fpsDisplay::onGUI() {
  if (!shown) return;
  auto& screen = world().system<platform::Screen>();
  char text[64];
  world().system<platform::Gui>().label(labelRect(screen.width(), screen.height()),
                                        format(deltaTime, text, sizeof text), labelStyle(screen.height()));
}
