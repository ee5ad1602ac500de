#pragma once
// What a keyframed clip does at its ends, numbered as engine users know them.
#include <optional>
#include <string_view>

namespace platform {

enum class WrapMode {
  Default = 0,       // as Once
  Once = 1,          // stops and rewinds at the end
  Loop = 2,          // starts again from the beginning
  PingPong = 4,      // plays back and forth
  ClampForever = 8,  // holds the last pose and keeps playing (time runs on past the end)
};

// "Default", "Once", "Clamp" (= Once), "Loop", "PingPong", "ClampForever".
std::optional<WrapMode> wrapModeFromName(std::string_view name);
std::string_view wrapModeName(WrapMode mode);

}  // namespace platform
