/*
 * Refuses bad sizes before allocating the output, then scales in one stb_image_resize call.
 */
#include "platform/media/image_resampler.h"

#include <stb_image_resize.h>

namespace platform {

MediaResult<RgbaImage> resampleImage(const RgbaImage& source, int width, int height) {
  if (auto size = checkImageSize(width, height, "resample"); !size) return MediaError{size.error()};
  if (source.width <= 0 || source.height <= 0) return MediaError{"resample: empty source picture"};
  // An equal size returns a copy, so no filtering touches the pixels.
  if (source.width == width && source.height == height) return source;
  RgbaImage out;
  out.width = width;
  out.height = height;
  out.pixels.resize(size_t(width) * size_t(height) * 4);
  // Strides are bytes per row: 240 pixels make 960. The linear colour space filters values as
  // stored, without sRGB conversion.
  const int ok = stbir_resize_uint8_generic(
      source.pixels.data(), source.width, source.height, source.width * 4, out.pixels.data(), width, height, width * 4,
      4, /*alpha_channel=*/3, /*flags=*/0, STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR, nullptr);
  if (!ok) return MediaError{"resample: out of memory"};
  return out;
}

}  // namespace platform
