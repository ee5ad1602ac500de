#pragma once
// The named axes and buttons of assets/input.json:
//   {"axes": [{"name": "Horizontal", "positive": ["RightArrow", "D"], "negative": ["LeftArrow", "A"],
//              "gravity": 3, "sensitivity": 3, "dead": 0.001, "snap": true, "invert": false}],
//    "buttons": [{"name": "Fire1", "keys": ["LeftControl", "Mouse0"]}]}
// An axis or button without keys is fed only by on-screen controls and scripts (virtual input).
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key_code.h"

namespace platform {

struct InputAxisConfig {
  std::string name;
  std::vector<KeyCode> positive;
  std::vector<KeyCode> negative;
  // Units per second toward the pressed direction / back to 0; the engine's usual 3 and 3.
  float sensitivity = 3;
  float gravity = 3;
  float dead = 0.001f;  // smaller magnitudes read as 0
  bool snap = true;     // reversing direction jumps to 0 first
  bool invert = false;
};

struct InputButtonConfig {
  std::string name;
  std::vector<KeyCode> keys;
};

// "FILE:LINE: what", naming the axis or button and the field.
class InputConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct InputConfig {
  std::vector<InputAxisConfig> axes;
  std::vector<InputButtonConfig> buttons;

  // Throws InputConfigError; `file` is used in messages only.
  static InputConfig parse(std::string_view text, const std::string& file);
  static InputConfig load(const std::string& path);
};

}  // namespace platform
