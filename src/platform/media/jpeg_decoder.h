#pragma once
// JPEG reading (baseline and progressive) with stb_image. A file cut short is refused: the
// decoder itself would fill the missing part with grey and report success.
#include <cstdint>
#include <span>

#include "platform/media/media_result.h"
#include "platform/media/rgba_image.h"

namespace platform {

MediaResult<RgbaImage> decodeJpeg(std::span<const uint8_t> bytes);

// True when the marker segments and scans run from the start-of-image marker to an
// end-of-image marker without being cut off.
bool jpegIsComplete(std::span<const uint8_t> bytes);

}  // namespace platform
