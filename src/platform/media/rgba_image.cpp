/*
 * Turns a claimed width and height into success or an error text naming the format and the size.
 */
#include "platform/media/rgba_image.h"

#include <string>

namespace platform {

MediaStatus checkImageSize(int64_t width, int64_t height, std::string_view what) {
  if (width <= 0 || height <= 0) {
    return MediaError{std::string(what) + ": empty picture (" + std::to_string(width) + "x" + std::to_string(height) +
                      ")"};
  }
  // 8192 x 8192 is exactly the limit and passes; 8193 x 8192 is refused.
  if (width * height > kMaxImagePixels) {
    return MediaError{std::string(what) + ": picture too large (" + std::to_string(width) + "x" +
                      std::to_string(height) + ", limit " + std::to_string(kMaxImagePixels) + " pixels)"};
  }
  return {};
}

}  // namespace platform
