#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale in pixels per world unit.
// The rectangle is in the texture's pixel coordinates (x to the right, y down from the top
// row). The pivot is a fraction of the rectangle with y up, as placement in the world uses:
// (0, 0) is its bottom-left corner, (0.5, 0.5) its centre, (1, 1) its top-right corner.
#include <memory>

#include "platform/math/vector2.h"
#include "platform/media/media_result.h"
#include "platform/media/texture.h"

namespace platform {

struct SpriteRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// The border of a sliced sprite, in pixels in from each side of its rectangle: drawn sliced, the
// corners keep their size, the edges stretch along their length and the centre both ways.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
 public:
  // Fails when there is no texture, the rectangle is empty or leaves the texture, pixelsPerUnit
  // is not a positive number, or the border is negative or wider or taller than the rectangle.
  static MediaResult<std::shared_ptr<Sprite>> create(std::shared_ptr<Texture> texture, SpriteRect rect, Vector2 pivot,
                                                     float pixelsPerUnit = 100.0f, SpriteBorder border = {});

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  SpriteRect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  SpriteBorder border() const { return border_; }

  // Size in world units.
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // Texture coordinates of the rectangle's top-left and bottom-right corners, in [0, 1]
  // with v down from the top row.
  Vector2 uvMin() const;
  Vector2 uvMax() const;

 private:
  Sprite(std::shared_ptr<Texture> texture, SpriteRect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border)
      : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), border_(border) {}

  std::shared_ptr<Texture> texture_;
  SpriteRect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  SpriteBorder border_;
};

}  // namespace platform
