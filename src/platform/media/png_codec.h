#pragma once
// PNG reading and writing with libpng. Every PNG kind (grey, palette, transparency chunk,
// 16-bit) reads as 8-bit RGBA; chunk checksums are verified, so a damaged file is an error
// rather than a wrong picture.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/media/media_result.h"
#include "platform/media/rgba_image.h"

namespace platform {

MediaResult<RgbaImage> decodePng(std::span<const uint8_t> bytes);

// Non-empty RGBA pixels (rows from the top) to PNG bytes: a colour-table PNG when the picture has
// at most 256 colours (alpha included), otherwise 8-bit RGBA. Either reads back to the same pixels.
MediaResult<std::vector<uint8_t>> encodePng(const uint8_t* rgba, int width, int height);

}  // namespace platform
