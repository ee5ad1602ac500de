#pragma once
// An SDL event for WindowFrontEnd::handleEvent, kept out of the public header.
#include <SDL.h>

namespace platform {

struct WindowEvent {
  SDL_Event sdl;
};

}  // namespace platform
