/*
 * Checks the texture, scale, rectangle, pivot and border in that order, stops at the first that
 * fails, and builds the sprite only when all pass. The constructor is private, so sprites come
 * from create() and size() does not divide by zero. uvMin() and uvMax() read the texture's size
 * when called, so they follow a texture that is resized.
 */
#include "platform/media/sprite.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace platform {
namespace {

std::string describe(SpriteRect r) {
  char text[128];
  std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", r.x, r.y, r.width, r.height);
  return text;
}

}  // namespace

MediaResult<std::shared_ptr<Sprite>> Sprite::create(std::shared_ptr<Texture> texture, SpriteRect rect, Vector2 pivot,
                                                    float pixelsPerUnit, SpriteBorder border) {
  if (!texture) return MediaError{"sprite: no texture"};
  if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) {
    return MediaError{"sprite: pixels per unit must be positive, got " + std::to_string(pixelsPerUnit)};
  }
  // NaN compares false with everything, so the range checks below would let it through without
  // this test.
  const bool finite =
      std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
  if (!finite || rect.width <= 0 || rect.height <= 0) {
    return MediaError{"sprite: empty rectangle " + describe(rect)};
  }
  // Touching the far edge is allowed: x 48 with width 16 fits a 64-wide texture.
  if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > float(texture->width()) ||
      rect.y + rect.height > float(texture->height())) {
    return MediaError{"sprite: rectangle " + describe(rect) + " is outside the " + std::to_string(texture->width()) +
                      "x" + std::to_string(texture->height()) + " texture"};
  }
  if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) return MediaError{"sprite: bad pivot"};
  const float sides[] = {border.left, border.bottom, border.right, border.top};
  for (float b : sides) {
    if (!std::isfinite(b) || b < 0) return MediaError{"sprite: a border must be zero or more pixels"};
  }
  // Opposite borders may meet but not overlap: 8 + 8 fits a width of 16.
  if (border.left + border.right > rect.width || border.bottom + border.top > rect.height) {
    char text[160];
    std::snprintf(text, sizeof text, "sprite: border (%g, %g, %g, %g) does not fit its %gx%g rectangle", border.left,
                  border.bottom, border.right, border.top, rect.width, rect.height);
    return MediaError{text};
  }
  return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit, border));
}

Vector2 Sprite::uvMin() const { return {rect_.x / float(texture_->width()), rect_.y / float(texture_->height())}; }

// In a 64-wide texture x 16 and width 32 give u from 0.25 to 0.75.
Vector2 Sprite::uvMax() const {
  return {(rect_.x + rect_.width) / float(texture_->width()), (rect_.y + rect_.height) / float(texture_->height())};
}

}  // namespace platform
