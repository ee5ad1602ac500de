#include "platform/media/jpeg_decoder.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

namespace platform {

bool jpegIsComplete(std::span<const uint8_t> b) {
  const size_t n = b.size();
  if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  size_t i = 2;
  while (i < n) {
    if (b[i] != 0xFF) {  // stray bytes between segments: skipped, as libjpeg does
      ++i;
      continue;
    }
    while (i < n && b[i] == 0xFF) ++i;  // fill bytes
    if (i >= n) return false;
    const uint8_t marker = b[i++];
    if (marker == 0xD9) return true;                                  // end of image
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length field
    if (i + 2 > n) return false;
    const size_t length = (size_t{b[i]} << 8) | b[i + 1];
    if (length < 2 || i + length > n) return false;
    i += length;
    if (marker == 0xDA) {
      // Entropy-coded data: 0xFF is escaped as FF 00; restart markers sit inside the scan.
      while (i < n) {
        if (b[i] == 0xFF && i + 1 < n) {
          const uint8_t next = b[i + 1];
          if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
            i += 2;
            continue;
          }
          break;
        }
        ++i;
      }
      if (i + 1 >= n) return false;
    }
  }
  return false;
}

MediaResult<RgbaImage> decodeJpeg(std::span<const uint8_t> bytes) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return MediaError{"JPEG: file too large"};
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    return MediaError{std::string("JPEG: bad header: ") + stbi_failure_reason()};
  }
  if (auto size = checkImageSize(width, height, "JPEG"); !size) return MediaError{size.error()};
  if (!jpegIsComplete(bytes)) return MediaError{"JPEG: truncated or damaged (no end of image)"};

  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) return MediaError{std::string("JPEG: damaged image data: ") + stbi_failure_reason()};
  RgbaImage out;
  out.width = width;
  out.height = height;
  out.pixels.assign(pixels.get(), pixels.get() + size_t(width) * size_t(height) * 4);
  return out;
}

}  // namespace platform
