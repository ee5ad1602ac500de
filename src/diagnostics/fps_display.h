#pragma once
// Shows the smoothed frame time and frame rate in the top-left corner of the screen, while it is
// turned on: by the setting "showFrameRate" when it starts, and by F3 at any time.
#include <cstddef>
#include <string_view>

#include "platform/core/component.h"
#include "platform/ui/gui_style.h"
#include "platform/ui/rect.h"

class fpsDisplay : public platform::Component {
 public:
  float deltaTime = 0;  // smoothed frame time, seconds
  bool shown = false;   // the label is drawn

  void start() override;
  void update() override;
  void onGUI() override;

  // "16.7 ms (60 fps)" for a frame time in seconds, written to `out`; returns the text.
  static std::string_view format(float frameTime, char* out, size_t size);
  // The label's rectangle and style on a screen of w x h pixels.
  static platform::Rect labelRect(int w, int h);
  static platform::GuiStyle labelStyle(int h);
};
