/*
 * Translates between KeyCode values and text through one table built from the same macro list as
 * the enum, so a code's integer value is its name's index.
 */
#include "platform/input/key_code.h"

#include <array>

namespace platform {

namespace {
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define PLATFORM_KEY_NAME(name) #name,
    PLATFORM_KEY_CODES(PLATFORM_KEY_NAME)
#undef PLATFORM_KEY_NAME
};
}  // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
  if (name.size() == 1) {
    char c = name[0];
    // Relies on A to Z being consecutive in the list: "w" is A + 22.
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  // Starts at 1, so the name "None" gives nullopt.
  for (int i = 1; i < kKeyCodeCount; ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::string_view keyCodeName(KeyCode key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCodeCount ? kNames[i] : std::string_view("None");
}

}  // namespace platform
