#pragma once
// A 2D picture in memory: 8-bit RGBA pixels, rows from the top down (pixel (0, 0) is the
// top-left corner, as in the image files), plus how the renderer samples it. Shared through
// std::shared_ptr<Texture> between sprites, materials and UI images.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/media/media_result.h"
#include "platform/media/rgba_image.h"

namespace platform {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
 public:
  Texture() = default;  // 0x0 until something is loaded
  // width x height of transparent black; sizes below 0 count as 0.
  Texture(int width, int height);
  explicit Texture(RgbaImage image);
  static std::shared_ptr<Texture> create(int width, int height);

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  std::span<const uint8_t> pixels() const { return image_.pixels; }
  std::span<uint8_t> pixels() { return image_.pixels; }
  const RgbaImage& image() const { return image_; }

  // Coordinates outside the picture are clamped to its edge; a 0x0 texture reads as clear.
  Rgba32 getPixel(int x, int y) const;
  void setPixel(int x, int y, Rgba32 color);  // ignored outside the picture

  // Replaces size and pixels with the decoded PNG or JPEG at its own size. On any error the
  // texture keeps its previous contents untouched.
  [[nodiscard]] MediaStatus loadImage(std::span<const uint8_t> bytes);
  // The same, scaled to width x height (for textures the game asks for at a fixed size).
  [[nodiscard]] MediaStatus loadImage(std::span<const uint8_t> bytes, int width, int height);
  // Scales the current contents to width x height.
  [[nodiscard]] MediaStatus resize(int width, int height);

  FilterMode filterMode() const { return filterMode_; }
  void setFilterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

  // Bumped whenever the pixels change, so the renderer knows to upload them again.
  uint64_t version() const { return version_; }
  void markChanged() { ++version_; }

 private:
  RgbaImage image_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  uint64_t version_ = 0;
};

// PNG bytes of the texture; empty for a 0x0 texture, which PNG cannot hold.
std::vector<uint8_t> encodeToPng(const Texture& texture);

}  // namespace platform
