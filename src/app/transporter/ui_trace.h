#pragma once
// The --ui-trace file: what a player could press, written as one JSON line whenever it changes,
// so that a script driving the window from outside knows where to click and what is shown.
//
//   {"frame": 812, "time": 13.52, "scenes": ["MainMenu"],
//    "panels": ["Canvas/Play", "Canvas/Title"],
//    "buttons": [{"path": "Canvas/Play", "rect": [540, 500, 200, 80], "interactable": true,
//                 "hit": true}],
//    "gui": [{"caption": "OK", "rect": [600, 400, 80, 30]}]}
//
// panels: the active direct children of every canvas; buttons: the active pressable elements
// (buttons, toggles, sliders, drop-downs) and on-screen controls; gui: the immediate-mode
// buttons of the last onGUI pass. Rectangles are window pixels, origin at the top left, y down;
// "hit" says whether a press at the rectangle's centre reaches that element (no other element of
// the retained UI covers it; the window's ad, dialog and movie overlays are not looked at).
// In a level, "vehicle": {"path", "screen": [x, y], "distance", "in_front"} says where the shown
// camera puts the vehicle the level's cameras follow (window pixels, origin top left).
// A line is written only when something but the frame and the time changed.
#include <cstdio>
#include <string>

#include "platform/core/world_system.h"

namespace platform {
class GameObject;
}

namespace app {

class UiTrace final : public platform::WorldSystem {
 public:
  explicit UiTrace(platform::World& world) : WorldSystem(world) {}
  ~UiTrace() override;
  int priority() const override { return 1500; }  // after the window has drawn the frame
  void afterGui() override;

  // Starts writing to `file` (truncated); false with `error` set when it cannot be opened.
  bool open(const std::string& file, std::string* error);
  // The --ui-trace option of a run: nothing when `file` is empty; otherwise the world's trace
  // writes to it. The error text, empty on success.
  static std::string attach(platform::World& world, const std::string& file);
  // The description of the current frame, without frame and time (what is compared).
  const std::string& current() const { return current_; }

 private:
  void describe();
  void appendPath(const platform::GameObject& object);
  void appendPathNames(const platform::GameObject& object);
  void appendEscaped(const std::string& text);
  void appendRect(float x, float y, float width, float height);
  void appendText(const std::string& text);
  void appendVehicle();

  std::FILE* file_ = nullptr;
  std::string current_, previous_;  // reused from frame to frame
  bool written_ = false;
};

}  // namespace app
