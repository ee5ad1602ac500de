/*
 * Recognises a picture by its first bytes, with no need for a file name, and passes PNG and JPEG
 * data to their decoders. detectImageFormat also knows GIF, BMP and WebP, so decodeImage can name
 * the format it refuses. Data with no known signature is reported by its leading bytes in hex.
 */
#include "platform/media/image_decoder.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/media/jpeg_decoder.h"
#include "platform/media/png_codec.h"

namespace platform {
namespace {

bool startsWith(std::span<const uint8_t> bytes, const char* magic, size_t length, size_t offset = 0) {
  // The size test comes first, so memcmp stays within the data and short or empty input just
  // doesn't match.
  return bytes.size() >= offset + length && std::memcmp(bytes.data() + offset, magic, length) == 0;
}

std::string leadingBytesHex(std::span<const uint8_t> bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size() && i < 8; ++i) {
    // Room for a space, two hex digits and the terminating zero.
    char hex[4];
    std::snprintf(hex, sizeof hex, i ? " %02x" : "%02x", bytes[i]);
    text += hex;
  }
  return text;
}

}  // namespace

ImageFormat detectImageFormat(std::span<const uint8_t> bytes) {
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return ImageFormat::Png;
  if (startsWith(bytes, "\xff\xd8\xff", 3)) return ImageFormat::Jpeg;
  if (startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6)) return ImageFormat::Gif;
  if (startsWith(bytes, "BM", 2)) return ImageFormat::Bmp;
  // Bytes 4 to 7 hold the RIFF size, which varies, so the second tag is compared at offset 8 and
  // at least 12 bytes are needed.
  if (startsWith(bytes, "RIFF", 4) && startsWith(bytes, "WEBP", 4, 8)) return ImageFormat::Webp;
  return ImageFormat::Unknown;
}

std::string_view imageFormatName(ImageFormat format) {
  switch (format) {
    case ImageFormat::Png: return "PNG";
    case ImageFormat::Jpeg: return "JPEG";
    case ImageFormat::Gif: return "GIF";
    case ImageFormat::Bmp: return "BMP";
    case ImageFormat::Webp: return "WebP";
    case ImageFormat::Unknown: break;
  }
  return "unknown";
}

MediaResult<RgbaImage> decodeImage(std::span<const uint8_t> bytes) {
  const ImageFormat format = detectImageFormat(bytes);
  switch (format) {
    case ImageFormat::Png: return decodePng(bytes);
    case ImageFormat::Jpeg: return decodeJpeg(bytes);
    case ImageFormat::Unknown:
      if (bytes.empty()) return MediaError{"picture: no data"};
      return MediaError{"picture: not a PNG or JPEG file (starts with " + leadingBytesHex(bytes) + ")"};
    // Reached by the formats that are detected but have no decoder here: GIF, BMP and WebP.
    default:
      return MediaError{"picture: unsupported format " + std::string(imageFormatName(format)) + " (only PNG and JPEG)"};
  }
}

}  // namespace platform
