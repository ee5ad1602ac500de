/*
 * Holds the pixels in image_ and edits, loads, scales and encodes them. A successful change made
 * by the methods here raises version_, which is how the renderer learns of it; code that writes
 * through the mutable pixels() span has to call markChanged() itself. Loading and resizing build
 * the new picture first and then replace image_, so spans and pointers taken earlier must not be
 * used afterwards.
 */
#include "platform/media/texture.h"

#include <algorithm>
#include <utility>

#include "platform/media/image_decoder.h"
#include "platform/media/image_resampler.h"
#include "platform/media/png_codec.h"

namespace platform {

Texture::Texture(int width, int height) {
  image_.width = std::max(width, 0);
  image_.height = std::max(height, 0);
  image_.pixels.assign(size_t(image_.width) * size_t(image_.height) * 4, 0);
}

Texture::Texture(RgbaImage image) : image_(std::move(image)) {}

std::shared_ptr<Texture> Texture::create(int width, int height) { return std::make_shared<Texture>(width, height); }

Rgba32 Texture::getPixel(int x, int y) const {
  if (image_.width == 0 || image_.height == 0) return {};
  x = std::clamp(x, 0, image_.width - 1);
  y = std::clamp(y, 0, image_.height - 1);
  // The sides are widened to size_t before multiplying so the offset cannot overflow int; x 2, y 1
  // in a 4-wide picture is byte (1 * 4 + 2) * 4 = 24.
  const uint8_t* p = &image_.pixels[(size_t(y) * size_t(image_.width) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::setPixel(int x, int y, Rgba32 color) {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
  uint8_t* p = &image_.pixels[(size_t(y) * size_t(image_.width) + size_t(x)) * 4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
  ++version_;
}

MediaStatus Texture::loadImage(std::span<const uint8_t> bytes) {
  auto decoded = decodeImage(bytes);
  if (!decoded) return MediaError{decoded.error()};
  image_ = std::move(decoded).value();
  ++version_;
  return {};
}

MediaStatus Texture::loadImage(std::span<const uint8_t> bytes, int width, int height) {
  auto decoded = decodeImage(bytes);
  if (!decoded) return MediaError{decoded.error()};
  auto scaled = resampleImage(decoded.value(), width, height);
  if (!scaled) return MediaError{scaled.error()};
  image_ = std::move(scaled).value();
  ++version_;
  return {};
}

MediaStatus Texture::resize(int width, int height) {
  auto scaled = resampleImage(image_, width, height);
  if (!scaled) return MediaError{scaled.error()};
  image_ = std::move(scaled).value();
  ++version_;
  return {};
}

std::vector<uint8_t> encodeToPng(const Texture& texture) {
  auto png = encodePng(texture.pixels().data(), texture.width(), texture.height());
  // The error text is dropped here, so a caller sees a failed encode only as an empty vector.
  if (!png) return {};
  return std::move(png).value();
}

}  // namespace platform
