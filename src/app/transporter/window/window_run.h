#pragma once
// The window runs of the game: played in a window on the real clock, or run on the simulated
// clock (optionally playing a scenario) up to a moment of game time whose picture is written
// as a PNG file.
#include <string>

#include "app/transporter/game_settings.h"

namespace app {

struct WindowRunOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  double maxSeconds = 0;   // a played run ends after this much real time; 0: when closed
  std::string screenshot;  // the PNG file to write; empty: a played run
  double at = 0;           // game seconds (unscaled) of the picture
  std::string scenario;    // played up to `at` when given
  bool trace = false;
  std::string uiTrace;  // a played run writes its UI trace there (see ui_trace.h)
};

// The exit status; kNoWindow when no window could be opened (the caller may run headless).
inline constexpr int kNoWindow = -1;
int runWindow(const GameSettings& settings, const WindowRunOptions& options);

}  // namespace app
