#pragma once
// The keyboard's keys by the names the game uses.
#include <optional>

#include <SDL.h>

#include "platform/input/key_code.h"

namespace platform {

std::optional<KeyCode> keyFromSdl(SDL_Keycode key);

}  // namespace platform
