#include "platform/media/png_codec.h"

#include "platform/media/internal/png_direct_reader.h"

#include <png.h>

#include <array>
#include <cstring>
#include <string>

namespace platform {
namespace {

// png_image keeps libpng's state in `opaque`; this frees it on every path.
struct PngImage {
  png_image image;
  PngImage() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~PngImage() { png_image_free(&image); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;

  MediaError error(const char* stage) const {
    return MediaError{std::string("PNG: ") + stage + ": " +
                      (image.message[0] ? image.message : "unknown libpng error")};
  }
};

uint32_t readBigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// libpng sizes its buffer for a text or other ancillary chunk by the length the chunk declares
// before it reads the data, so a few hundred bytes claiming a 600 MB comment cost that much
// memory. The chunk list is checked against the bytes that are really there first.
MediaStatus checkChunkLengths(std::span<const uint8_t> bytes) {
  constexpr size_t kSignature = 8, kHeader = 8, kCrc = 4;
  size_t at = kSignature;
  while (at + kHeader <= bytes.size()) {
    const uint64_t length = readBigEndian32(bytes.data() + at);
    const std::string type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    const size_t left = bytes.size() - at - kHeader;
    if (length + kCrc > left) {
      return MediaError{"PNG: chunk \"" + type + "\" at byte " + std::to_string(at) + " declares " +
                        std::to_string(length) + " bytes, the file has " + std::to_string(left) + " left"};
    }
    if (type == "IEND") break;
    at += kHeader + length + kCrc;
  }
  return {};
}

// The colours of a picture of at most 256 of them, as a colour table and one table index per
// pixel. Frames of animations usually have few colours: such a file is a quarter of the
// bytes to compress and, read back, to inflate.
class Palette {
 public:
  static constexpr size_t kMaxColours = 256;

  // False when the picture has more colours than a table holds.
  bool build(const uint8_t* rgba, size_t pixels) {
    indices_.resize(pixels);
    uint32_t last = 0;
    uint8_t lastIndex = 0;
    bool haveLast = false;
    for (size_t i = 0; i < pixels; ++i) {
      uint32_t colour;
      std::memcpy(&colour, rgba + i * 4, 4);
      if (!haveLast || colour != last) {
        const int index = find(colour);
        if (index < 0) return false;
        last = colour;
        lastIndex = static_cast<uint8_t>(index);
        haveLast = true;
      }
      indices_[i] = lastIndex;
    }
    return true;
  }

  const std::vector<uint8_t>& indices() const { return indices_; }
  const std::vector<uint8_t>& entries() const { return entries_; }  // RGBA, four bytes each
  size_t size() const { return entries_.size() / 4; }

 private:
  static constexpr size_t kSlots = 1024;  // open addressing, at most a quarter full

  int find(uint32_t colour) {
    size_t slot = (colour * 2654435761u) >> 22;  // top 10 bits
    for (;; slot = (slot + 1) & (kSlots - 1)) {
      if (slots_[slot] == 0) break;
      if (keys_[slot] == colour) return slots_[slot] - 1;
    }
    if (size() == kMaxColours) return -1;
    const int index = static_cast<int>(size());
    keys_[slot] = colour;
    slots_[slot] = static_cast<uint16_t>(index + 1);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&colour);
    entries_.insert(entries_.end(), bytes, bytes + 4);
    return index;
  }

  std::vector<uint8_t> indices_;
  std::vector<uint8_t> entries_;
  std::array<uint32_t, kSlots> keys_{};
  std::array<uint16_t, kSlots> slots_{};  // table index + 1; 0 = empty
};

MediaResult<std::vector<uint8_t>> writePng(PngImage& png, const void* pixels, const void* colourTable) {
  // Speed over the last bit of size: on animation frames it was also the smaller file.
  png.image.flags = PNG_IMAGE_FLAG_FAST;
  // One pass into a buffer of the largest size the picture can take.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, pixels, 0, colourTable)) {
    return png.error("encode");
  }
  out.resize(size);
  return out;
}

}  // namespace

MediaResult<RgbaImage> decodePng(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 8) {
    if (auto chunks = checkChunkLengths(bytes); !chunks) return MediaError{chunks.error()};
  }
  if (auto direct = readPngDirect(bytes)) return std::move(*direct);  // the common kinds, fast
  PngImage png;
  if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
    return png.error("bad header");
  }
  if (auto size = checkImageSize(png.image.width, png.image.height, "PNG"); !size) {
    return MediaError{size.error()};
  }
  png.image.format = PNG_FORMAT_RGBA;
  RgbaImage out;
  out.width = static_cast<int>(png.image.width);
  out.height = static_cast<int>(png.image.height);
  out.pixels.resize(PNG_IMAGE_SIZE(png.image));
  if (!png_image_finish_read(&png.image, nullptr, out.pixels.data(), 0, nullptr)) {
    return png.error("damaged image data");
  }
  return out;
}

MediaResult<std::vector<uint8_t>> encodePng(const uint8_t* rgba, int width, int height) {
  if (auto size = checkImageSize(width, height, "PNG encode"); !size) {
    return MediaError{size.error()};
  }
  PngImage png;
  png.image.width = static_cast<png_uint_32>(width);
  png.image.height = static_cast<png_uint_32>(height);
  Palette palette;
  if (palette.build(rgba, size_t(width) * size_t(height))) {
    png.image.format = PNG_FORMAT_RGBA_COLORMAP;
    png.image.colormap_entries = static_cast<png_uint_32>(palette.size());
    return writePng(png, palette.indices().data(), palette.entries().data());
  }
  png.image.format = PNG_FORMAT_RGBA;
  return writePng(png, rgba, nullptr);
}

}  // namespace platform
