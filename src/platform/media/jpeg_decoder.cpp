#include "platform/media/jpeg_decoder.h"

#include <stb_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

namespace platform {

namespace {

// Walks the marker segments from the start-of-image marker, handing each segment that has a
// length field to onSegment(marker, payload); onSegment returns false to refuse the file. True
// when the walk reaches an end-of-image marker without being cut off.
template <class OnSegment>
bool walkSegments(std::span<const uint8_t> b, OnSegment&& onSegment) {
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
    if (marker == 0xD9) return true;                                     // end of image
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length field
    if (i + 2 > n) return false;
    const size_t length = (size_t{b[i]} << 8) | b[i + 1];
    if (length < 2 || i + length > n) return false;
    if (!onSegment(marker, b.subspan(i + 2, length - 2))) return false;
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

// True when every scan uses only Huffman tables that an earlier segment defined. stb_image
// decodes a scan with an undefined table from uninitialised memory (and may abort on its own
// assertion), so such files are refused before it sees them.
bool jpegScansHaveTables(std::span<const uint8_t> bytes) {
  bool defined[2][4] = {};  // [DC, AC][table id]
  bool progressive = false;
  return walkSegments(bytes, [&](uint8_t marker, std::span<const uint8_t> p) {
    if (marker == 0xC2) progressive = true;
    if (marker == 0xC4) {  // DHT: one or more tables
      size_t k = 0;
      while (k + 17 <= p.size()) {
        const uint8_t tc = p[k] >> 4, th = p[k] & 15;
        size_t count = 0;
        for (size_t c = 1; c <= 16; ++c) count += p[k + c];
        if (tc > 1 || th > 3 || k + 17 + count > p.size()) break;
        defined[tc][th] = true;
        k += 17 + count;
      }
    }
    if (marker == 0xDA) {  // SOS
      if (p.empty() || p.size() < size_t{1} + 2 * p[0] + 3) return false;
      const size_t ns = p[0];
      const uint8_t ss = p[1 + 2 * ns], ah = p[3 + 2 * ns] >> 4;
      const bool needDc = !progressive || (ss == 0 && ah == 0);
      const bool needAc = !progressive || ss > 0;
      for (size_t c = 0; c < ns; ++c) {
        const uint8_t td = p[2 + 2 * c] >> 4, ta = p[2 + 2 * c] & 15;
        if (needDc && (td > 3 || !defined[0][td])) return false;
        if (needAc && (ta > 3 || !defined[1][ta])) return false;
      }
    }
    return true;
  });
}

}  // namespace

bool jpegIsComplete(std::span<const uint8_t> b) {
  return walkSegments(b, [](uint8_t, std::span<const uint8_t>) { return true; });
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
  if (!jpegScansHaveTables(bytes)) return MediaError{"JPEG: a scan uses a Huffman table the file does not define"};

  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4),
                                                   stbi_image_free);
  if (!pixels) return MediaError{std::string("JPEG: damaged image data: ") + stbi_failure_reason()};
  RgbaImage out;
  out.width = width;
  out.height = height;
  out.pixels.assign(pixels.get(), pixels.get() + size_t(width) * size_t(height) * 4);
  return out;
}

}  // namespace platform
