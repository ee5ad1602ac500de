#pragma once
// What every decoded picture must be, and what a failed decode must leave behind.
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "platform/media/rgba_image.h"
#include "platform/media/texture.h"

namespace fuzzcheck {

inline void checkImage(const platform::RgbaImage& image) {
  FUZZ_CHECK(image.width > 0 && image.height > 0, "decoded picture without pixels");
  FUZZ_CHECK(int64_t{image.width} * image.height <= platform::kMaxImagePixels, "decoded picture over the size limit");
  FUZZ_CHECK(image.pixels.size() == size_t(image.width) * size_t(image.height) * 4,
             "pixel buffer does not match the size");
}

// Loading the bytes into a texture: the picture on success; on failure the texture is untouched
// and the error says something.
inline void checkTextureLoad(std::span<const uint8_t> bytes, bool decoded) {
  platform::Texture texture(2, 3);
  texture.setPixel(1, 2, {1, 2, 3, 4});
  const std::vector<uint8_t> before(texture.pixels().begin(), texture.pixels().end());
  auto status = texture.loadImage(bytes);
  FUZZ_CHECK(status.ok() == decoded, "texture load disagrees with the decoder");
  if (status.ok()) {
    checkImage(texture.image());
  } else {
    FUZZ_CHECK(!status.error().empty(), "failure without a message");
    FUZZ_CHECK(texture.width() == 2 && texture.height() == 3, "failed load changed the texture size");
    FUZZ_CHECK(std::vector<uint8_t>(texture.pixels().begin(), texture.pixels().end()) == before,
               "failed load changed the texture pixels");
  }
}

}  // namespace fuzzcheck
