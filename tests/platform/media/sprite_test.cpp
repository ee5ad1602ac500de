/*
 * Checks how a sprite turns a pixel rectangle of a texture into world size and texture
 * coordinates, and which inputs it refuses. Sprite::create returns a result that holds either the
 * sprite or an error text, so each test looks at ok() before it uses the value. The first test
 * covers valid sprites, and the second runs a table of bad inputs and matches part of each
 * message.
 */
#include "platform/media/sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

TEST(Sprite, WholeTextureWithCentrePivot) {
  auto texture = Texture::create(256, 128);
  // At 128 pixels per unit, 256x128 pixels become 2 by 1 units.
  auto sprite = Sprite::create(texture, {0, 0, 256, 128}, {0.5f, 0.5f}, 128);
  ASSERT_TRUE(sprite.ok()) << sprite.error();
  const Sprite& s = *sprite.value();
  EXPECT_EQ(s.texture(), texture);
  EXPECT_FLOAT_EQ(s.size().x, 2.0f);
  EXPECT_FLOAT_EQ(s.size().y, 1.0f);
  EXPECT_FLOAT_EQ(s.pivot().x, 0.5f);
  EXPECT_FLOAT_EQ(s.uvMax().x, 1.0f);

  // Coordinates are fractions of the texture: x starts at 64 / 256 = 0.25, y runs from 32 / 128 =
  // 0.25 to (32 + 32) / 128 = 0.5.
  auto part = Sprite::create(texture, {64, 32, 64, 32}, {0, 0}, 32);
  ASSERT_TRUE(part.ok()) << part.error();
  EXPECT_FLOAT_EQ(part.value()->uvMin().x, 0.25f);
  EXPECT_FLOAT_EQ(part.value()->uvMin().y, 0.25f);
  EXPECT_FLOAT_EQ(part.value()->uvMax().y, 0.5f);

  // A border that fills the rectangle exactly leaves an empty centre, which is allowed.
  auto framed = Sprite::create(texture, {0, 0, 256, 128}, {0.5f, 0.5f}, 100, {128, 20, 128, 108});
  ASSERT_TRUE(framed.ok()) << framed.error();
  // The border's fourth value is the top. Here 128 + 128 fills the width of 256 and 20 + 108 the
  // height of 128.
  EXPECT_FLOAT_EQ(framed.value()->border().top, 108);
  EXPECT_TRUE(s.border().empty());
}

TEST(Sprite, RefusesRectanglesAndScalesThatCannotWork) {
  auto texture = Texture::create(64, 64);
  struct Case {
    const char* name;
    std::shared_ptr<Texture> texture;
    SpriteRect rect;
    float pixelsPerUnit;
    const char* errorPart;
    SpriteBorder border = {};
  };
  // Several cases sit just past a limit: 32 + 33 = 65 in a texture 64 wide, and borders of 5 + 4 =
  // 9 or 4 + 4.5 = 8.5 in a sprite of 8. NaN has its own rows because every ordered comparison
  // with it is false, so a plain "less than zero" test would let it pass.
  const Case cases[] = {
      {"no texture", nullptr, {0, 0, 1, 1}, 100, "no texture"},
      {"past the right edge", texture, {32, 0, 33, 64}, 100, "outside the 64x64 texture"},
      {"negative origin", texture, {-1, 0, 8, 8}, 100, "outside"},
      {"zero width", texture, {0, 0, 0, 8}, 100, "empty rectangle"},
      {"NaN height", texture, {0, 0, 8, NAN}, 100, "empty rectangle"},
      {"zero pixels per unit", texture, {0, 0, 8, 8}, 0, "pixels per unit"},
      {"infinite pixels per unit", texture, {0, 0, 8, 8}, INFINITY, "pixels per unit"},
      {"negative border", texture, {0, 0, 8, 8}, 100, "zero or more", {-1, 0, 0, 0}},
      {"NaN border", texture, {0, 0, 8, 8}, 100, "zero or more", {0, NAN, 0, 0}},
      {"borders wider than the sprite", texture, {0, 0, 8, 8}, 100, "does not fit its 8x8", {5, 0, 4, 0}},
      {"borders taller than the sprite", texture, {0, 0, 8, 8}, 100, "does not fit", {0, 4, 0, 4.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = Sprite::create(c.texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit, c.border);
    ASSERT_FALSE(sprite.ok());
    EXPECT_NE(sprite.error().find(c.errorPart), std::string::npos) << sprite.error();
  }
}
