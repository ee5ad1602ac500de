#pragma once
// Keys, named axes and buttons (assets/input.json), touches and the mouse for one World.
//
// Feeding: the window, the scenario runner and tests call setKey / setVirtualButton / queueTouch.
// Calls made between frames take effect at the start of the next frame (so the game sees the
// "went down" edge in that frame); calls made during a frame (on-screen controls reacting to a
// pointer) take effect at once. Edges last until the start of the following frame.
//
// Axes: a keyboard axis moves toward -1/0/+1 at its sensitivity and falls back at its gravity
// (units per second of real time; snap jumps to 0 when reversing). A virtual axis of the same
// name (setVirtualAxis: joystick widgets, scenarios) is read as is; the reading is whichever of
// the two has the larger magnitude. Names that are neither configured nor ever set read as 0,
// with one log line per name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world_system.h"
#include "platform/input/input_config.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"
#include "platform/math/vector2.h"

namespace platform {

class Input final : public WorldSystem {
 public:
  // Reads assets/input.json when it exists; a bad file is reported in the log and leaves no
  // configured axes or buttons (virtual ones still work).
  explicit Input(World& world);

  int priority() const override { return -1000; }
  void beginFrame() override;
  void endFrame() override { frameOpen_ = false; }

  void configure(InputConfig config);
  const InputConfig& config() const { return config_; }

  // "android" (the default, emulated) or "desktop", from the world's settings.
  const std::string& platform() const { return platform_; }
  bool isMobile() const { return mobile_; }

  // Feeding.
  void setKey(KeyCode key, bool down);
  bool setKey(std::string_view keyName, bool down);  // false for an unknown key name
  void setVirtualAxis(std::string_view name, float value);
  void clearVirtualAxis(std::string_view name);
  void setVirtualButton(std::string_view name, bool down);
  void queueTouch(int fingerId, TouchPhase phase, Vector2 position);
  void setMousePosition(Vector2 position) { mousePosition_ = position; }

  // Keys.
  bool getKey(KeyCode key) const { return held_[index(key)]; }
  bool getKeyDown(KeyCode key) const { return down_[index(key)]; }
  bool getKeyUp(KeyCode key) const { return up_[index(key)]; }
  bool anyKey() const;
  bool anyKeyDown() const;

  // Named axes and buttons.
  float getAxis(std::string_view name);
  float getAxisRaw(std::string_view name);
  bool getButton(std::string_view name);
  bool getButtonDown(std::string_view name);
  bool getButtonUp(std::string_view name);

  // Touches: those of this frame, in the order they began.
  int touchCount() const { return static_cast<int>(active_.size()); }
  // Index out of range: a touch with phase Canceled and id -1.
  const Touch& getTouch(int index) const;

  // The mouse: buttons 0..2 are the keys Mouse0..Mouse2.
  Vector2 mousePosition() const { return mousePosition_; }
  bool getMouseButton(int button) const { return getKey(mouseKey(button)); }
  bool getMouseButtonDown(int button) const { return getKeyDown(mouseKey(button)); }
  bool getMouseButtonUp(int button) const { return getKeyUp(mouseKey(button)); }

  // The primary pointer went down in this frame: the left mouse button or a touch that began.
  // Writes its screen position to `position` when given.
  bool primaryPointerDown(Vector2* position = nullptr) const;

 private:
  struct SourceState {
    bool held = false, down = false, up = false;
    void apply(bool press) {
      if (press && !held) held = down = true;
      if (!press && held) {
        held = false;
        up = true;
      }
    }
  };
  struct AxisState {
    std::string name;
    int config = -1;  // index into config_.axes, -1: virtual only
    float value = 0, raw = 0;
    float virtualValue = 0;
    bool hasVirtual = false;
  };
  struct ButtonState {
    std::string name;
    int config = -1;
    SourceState virtualSource;
    bool heldAtFrameStart = false;
  };
  struct Event {
    enum Kind { Key, Button, TouchEvent } kind;
    int index = 0;  // key code, button index or finger id
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
  };
  struct ActiveTouch {
    Touch touch;
    bool endNextFrame = false;
    TouchPhase endPhase = TouchPhase::Ended;
  };

  static int index(KeyCode key) { return static_cast<int>(key); }
  static KeyCode mouseKey(int button);
  AxisState* findAxis(std::string_view name);
  ButtonState* findButton(std::string_view name);
  ButtonState& button(std::string_view name);  // created for a new virtual name
  bool keysHeld(const std::vector<KeyCode>& keys) const;
  bool keysDown(const std::vector<KeyCode>& keys) const;
  bool keysUp(const std::vector<KeyCode>& keys) const;
  bool buttonHeld(const ButtonState& b) const;
  void apply(const Event& e);
  void applyTouch(const Event& e);
  void notSetUp(std::string_view kind, std::string_view name);

  InputConfig config_;
  std::string platform_;
  bool mobile_ = true;
  bool frameOpen_ = false;
  bool held_[kKeyCodeCount] = {};
  bool down_[kKeyCodeCount] = {};
  bool up_[kKeyCodeCount] = {};
  std::vector<AxisState> axes_;
  std::vector<ButtonState> buttons_;
  std::vector<Event> pending_;
  std::vector<ActiveTouch> active_;
  Vector2 mousePosition_;
  std::vector<std::string> warned_;
};

}  // namespace platform
