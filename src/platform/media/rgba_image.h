#pragma once
// Decoded pixels: 8-bit RGBA, four bytes per pixel, rows from the top of the picture down.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/media/media_result.h"

namespace platform {

struct Rgba32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba32, Rgba32) = default;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes
};

// Largest picture any decoder will build (64 M pixels, 256 MB of RGBA): a header that claims
// more is refused before anything is allocated, so a tiny hostile file cannot exhaust memory.
inline constexpr int64_t kMaxImagePixels = int64_t{8192} * 8192;

// Success when width x height is a picture the decoders may build; `what` names the format.
MediaStatus checkImageSize(int64_t width, int64_t height, std::string_view what);

}  // namespace platform
