#include "platform/media/texture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>

#include "image_magick.h"
#include "platform/media/image_decoder.h"

using namespace platform;
using namespace media_test;

namespace {

constexpr Rgba32 kRed{255, 0, 0, 255};
constexpr Rgba32 kBlue{0, 0, 255, 255};
constexpr Rgba32 kClear{0, 0, 0, 0};

// Colour is meaningless where a pixel is fully transparent; compare alpha only there.
void expectSamePicture(const Texture& texture, const RgbaImage& expected, int tolerance) {
  ASSERT_EQ(texture.width(), expected.width);
  ASSERT_EQ(texture.height(), expected.height);
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      const Rgba32 want = at(expected, x, y);
      const Rgba32 got = texture.getPixel(x, y);
      EXPECT_NEAR(got.a, want.a, tolerance) << "alpha at " << x << "," << y;
      if (want.a == 0) continue;
      EXPECT_NEAR(got.r, want.r, tolerance) << "red at " << x << "," << y;
      EXPECT_NEAR(got.g, want.g, tolerance) << "green at " << x << "," << y;
      EXPECT_NEAR(got.b, want.b, tolerance) << "blue at " << x << "," << y;
    }
  }
}

RgbaImage colourfulFixture() {
  RgbaImage image = solid(5, 3, {128, 128, 128, 255});
  put(image, 0, 0, kRed);
  put(image, 1, 0, {0, 255, 0, 128});  // half-transparent green
  put(image, 2, 0, kClear);
  put(image, 3, 1, kBlue);
  put(image, 4, 2, {255, 255, 255, 255});
  put(image, 0, 2, {10, 200, 90, 30});
  return image;
}

}  // namespace

TEST(TexturePng, EveryPngKindDecodesToTheSameRgba) {
  REQUIRE_CONVERT();
  TempDir dir;
  RgbaImage colourful = colourfulFixture();
  RgbaImage binaryAlpha = solid(4, 4, kBlue);  // palette files hold on/off transparency
  put(binaryAlpha, 1, 1, kClear);
  put(binaryAlpha, 2, 3, kRed);
  RgbaImage greyAlpha = solid(3, 2, {40, 40, 40, 255});
  put(greyAlpha, 1, 0, {200, 200, 200, 100});
  put(greyAlpha, 2, 1, kClear);

  struct Case {
    const char* format;
    const RgbaImage* image;
    std::vector<std::string> extra;
  };
  const Case cases[] = {
      {"PNG32:", &colourful, {}},                         // 8-bit RGBA
      {"PNG64:", &colourful, {}},                         // 16-bit RGBA
      {"PNG8:", &binaryAlpha, {}},                        // palette with tRNS
      {"PNG:", &greyAlpha, {"-type", "GrayscaleAlpha"}},  // grey with alpha
      {"PNG:", &colourful, {"-interlace", "PNG"}},        // Adam7
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + (c.extra.empty() ? "" : " " + c.extra.back()));
    const auto bytes = convertPicture(dir, *c.image, "picture.png", c.extra, c.format);
    ASSERT_FALSE(bytes.empty());
    Texture texture;
    const MediaStatus status = texture.loadImage(bytes);
    ASSERT_TRUE(status.ok()) << status.error();
    expectSamePicture(texture, *c.image, 1);
  }
}

TEST(TextureJpeg, BaselineAndProgressiveDecodeOpaqueAndClose) {
  REQUIRE_CONVERT();
  TempDir dir;
  // Blocks of 8x8 so compression barely touches the colours.
  RgbaImage image = solid(16, 16, kRed);
  for (int y = 0; y < 8; ++y)
    for (int x = 8; x < 16; ++x) put(image, x, y, kBlue);
  for (int y = 8; y < 16; ++y)
    for (int x = 0; x < 8; ++x) put(image, x, y, {255, 255, 255, 255});
  for (const char* interlace : {"None", "JPEG"}) {
    SCOPED_TRACE(interlace);
    const auto bytes = convertPicture(dir, image, "picture.jpg", {"-quality", "95", "-interlace", interlace});
    ASSERT_FALSE(bytes.empty());
    Texture texture;
    const MediaStatus status = texture.loadImage(bytes);
    ASSERT_TRUE(status.ok()) << status.error();
    ASSERT_EQ(texture.width(), 16);
    // Centres of the blocks, away from edges where chroma subsampling blurs.
    for (auto [x, y] : {std::pair{3, 3}, {12, 3}, {3, 12}, {12, 12}}) {
      const Rgba32 want = at(image, x, y);
      const Rgba32 got = texture.getPixel(x, y);
      EXPECT_EQ(got.a, 255);
      EXPECT_NEAR(got.r, want.r, 12) << x << "," << y;
      EXPECT_NEAR(got.g, want.g, 12) << x << "," << y;
      EXPECT_NEAR(got.b, want.b, 12) << x << "," << y;
    }
  }
}

TEST(TextureResize, LoadsIntoTheAskedSizeWithoutDarkFringes) {
  REQUIRE_CONVERT();
  TempDir dir;
  // Left half opaque red, right half transparent black.
  RgbaImage image = solid(64, 32, kClear);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) put(image, x, y, kRed);
  const auto bytes = convertPicture(dir, image, "half.png", {}, "PNG32:");
  ASSERT_FALSE(bytes.empty());

  Texture texture(2, 2);
  const MediaStatus status = texture.loadImage(bytes, 512, 512);
  ASSERT_TRUE(status.ok()) << status.error();
  ASSERT_EQ(texture.width(), 512);
  ASSERT_EQ(texture.height(), 512);
  EXPECT_EQ(texture.getPixel(0, 0), kRed);
  EXPECT_EQ(texture.getPixel(200, 511), kRed);
  EXPECT_EQ(texture.getPixel(511, 300).a, 0);
  // Across the edge alpha falls off, but the colour of what is visible stays red: weighting by
  // alpha keeps the transparent black from darkening it.
  bool sawPartial = false;
  for (int x = 240; x < 272; ++x) {
    const Rgba32 p = texture.getPixel(x, 100);
    if (p.a == 0 || p.a == 255) continue;
    sawPartial = true;
    EXPECT_GE(p.r, 250) << x;
    EXPECT_LE(p.g + p.b, 4) << x;
  }
  EXPECT_TRUE(sawPartial);
}

TEST(TexturePng, EncodeThenDecodeKeepsEveryPixelAndOtherToolsReadIt) {
  std::mt19937 random(7);
  auto texture = Texture::create(37, 23);  // odd sizes catch row-stride mistakes
  for (uint8_t& byte : texture->pixels()) byte = uint8_t(random());
  const std::vector<uint8_t> png = encodeToPng(*texture);
  ASSERT_FALSE(png.empty());

  Texture decoded;
  const MediaStatus status = decoded.loadImage(png);
  ASSERT_TRUE(status.ok()) << status.error();
  ASSERT_EQ(decoded.width(), 37);
  ASSERT_EQ(decoded.height(), 23);
  EXPECT_TRUE(std::equal(decoded.pixels().begin(), decoded.pixels().end(), texture->pixels().begin()));

  EXPECT_TRUE(encodeToPng(Texture()).empty());

  if (!convertAvailable()) return;
  TempDir dir;
  writeFile(dir.path("ours.png"), png);
  ASSERT_TRUE(runConvert({dir.path("ours.png"), "-depth", "8", "rgba:" + dir.path("out.rgba")}));
  EXPECT_EQ(readFile(dir.path("out.rgba")), std::vector<uint8_t>(texture->pixels().begin(), texture->pixels().end()));
}

namespace {

void appendChunk(std::vector<uint8_t>& png, const char* type, std::vector<uint8_t> data) {
  for (int shift : {24, 16, 8, 0}) png.push_back(uint8_t(data.size() >> shift));
  data.insert(data.begin(), type, type + 4);
  const uLong crc = crc32(0, data.data(), uInt(data.size()));
  png.insert(png.end(), data.begin(), data.end());
  for (int shift : {24, 16, 8, 0}) png.push_back(uint8_t(crc >> shift));
}

// A well-formed PNG whose header claims width x height but that holds no pixels.
std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  for (uint32_t v : {width, height}) {
    for (int shift : {24, 16, 8, 0}) header.push_back(uint8_t(v >> shift));
  }
  header.insert(header.end(), {8, 6, 0, 0, 0});
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", {});
  appendChunk(png, "IEND", {});
  return png;
}

// A small picture whose text chunk declares far more bytes than the file holds (found by fuzzing:
// the decoder sized a 600 MB buffer for it).
std::vector<uint8_t> pngWithOversizedText() {
  std::vector<uint8_t> png = pngClaiming(7, 3);
  png.resize(8 + 25);                                           // signature and header chunk
  for (uint8_t b : {0x25, 0xd4, 0x00, 0x97}) png.push_back(b);  // 634650775
  png.insert(png.end(), {'t', 'E', 'X', 't', 0xd2, 0xd2, 0xd2, 0xd2});
  return png;
}

// The PNG with one byte of its compressed pixels changed.
std::vector<uint8_t> damageImageData(std::vector<uint8_t> png) {
  const std::string idat = "IDAT";
  auto chunk = std::search(png.begin(), png.end(), idat.begin(), idat.end());
  EXPECT_NE(chunk, png.end());
  if (chunk != png.end()) chunk[4 + 3] ^= 0x5a;
  return png;
}

}  // namespace

TEST(TextureErrors, BadBytesGiveAnErrorAndLeaveTheTextureAlone) {
  REQUIRE_CONVERT();
  TempDir dir;
  const RgbaImage picture = colourfulFixture();
  const auto png = convertPicture(dir, picture, "p.png", {}, "PNG32:");
  const auto jpeg = convertPicture(dir, solid(32, 32, kBlue), "p.jpg");
  const auto gif = convertPicture(dir, picture, "p.gif");
  const auto bmp = convertPicture(dir, picture, "p.bmp");
  ASSERT_FALSE(png.empty() || jpeg.empty() || gif.empty() || bmp.empty());

  auto cut = [](const std::vector<uint8_t>& bytes, size_t size) {
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(size));
  };
  const std::string text = "<html>not found</html>";

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* errorPart;
  };
  const Case cases[] = {
      {"empty", {}, "no data"},
      {"text", {text.begin(), text.end()}, "not a PNG or JPEG"},
      {"PNG cut in half", cut(png, png.size() / 2), "PNG"},
      {"PNG with a header only", cut(png, 33), "PNG"},
      {"PNG with a damaged byte", damageImageData(png), "PNG"},
      {"PNG claiming 100000x100000", pngClaiming(100000, 100000), "too large"},
      {"PNG with a text chunk longer than the file", pngWithOversizedText(),
       "chunk \"tEXt\" at byte 33 declares 634650775 bytes"},
      {"JPEG cut short", cut(jpeg, jpeg.size() * 2 / 3), "JPEG"},
      {"JPEG header only", cut(jpeg, 20), "JPEG"},
      {"GIF", gif, "unsupported format GIF"},
      {"BMP", bmp, "unsupported format BMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texture texture(2, 1);
    texture.setPixel(1, 0, kRed);
    const MediaStatus own = texture.loadImage(c.bytes);
    const MediaStatus sized = texture.loadImage(c.bytes, 512, 512);
    EXPECT_FALSE(own.ok());
    EXPECT_FALSE(sized.ok());
    EXPECT_NE(own.error().find(c.errorPart), std::string::npos) << own.error();
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 1);
    EXPECT_EQ(texture.getPixel(1, 0), kRed);
  }

  Texture texture(2, 1);
  const MediaStatus zero = texture.loadImage(png, 0, 512);
  EXPECT_FALSE(zero.ok());
  EXPECT_EQ(texture.width(), 2);
}
