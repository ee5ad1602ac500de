/*
 * Checks loading PNG and JPEG bytes into a texture, writing a texture out as PNG, and the errors
 * for bytes that cannot be loaded. Expected pixels are built in memory, turned into a file by
 * convert, by encodeToPng or by the small PNG writer here, then loaded and compared with the
 * source. Tests that depend on convert for their input skip when it is not installed, while the
 * encoder, row filter and gamma tests run without it. The hand-made PNG files share appendChunk,
 * which keeps lengths and checksums right so that only the intended part of a file is unusual.
 */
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
  // A failed ASSERT leaves only this helper, and the calling test goes on. Checking the size first
  // keeps the loops from reading pixels the texture does not have.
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

// Width and height differ and the marked pixels are not symmetrical, so a swapped axis, a flipped
// row or exchanged channels shows up as a wrong pixel.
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

// Each source picture holds only what its PNG kind can store, such as no transparency for PNG24,
// so the decoded texture can be compared with the source itself.
TEST(TexturePng, EveryPngKindDecodesToTheSameRgba) {
  REQUIRE_CONVERT();
  TempDir dir;
  RgbaImage colourful = colourfulFixture();
  RgbaImage binaryAlpha = solid(4, 4, kBlue);  // palette files hold on/off transparency
  put(binaryAlpha, 1, 1, kClear);
  put(binaryAlpha, 2, 3, kRed);
  RgbaImage opaque = solid(5, 3, kBlue);
  put(opaque, 1, 1, kRed);
  put(opaque, 4, 2, {10, 200, 90, 255});
  RgbaImage greyAlpha = solid(3, 2, {40, 40, 40, 255});
  put(greyAlpha, 1, 0, {200, 200, 200, 100});
  put(greyAlpha, 2, 1, kClear);

  struct Case {
    const char* format;
    // Points at the pictures above, which must stay alive and unchanged while the cases run.
    const RgbaImage* image;
    std::vector<std::string> extra;
  };
  const Case cases[] = {
      {"PNG32:", &colourful, {}},                         // 8-bit RGBA
      {"PNG24:", &opaque, {}},                            // 8-bit RGB
      {"PNG64:", &colourful, {}},                         // 16-bit RGBA
      {"PNG8:", &binaryAlpha, {}},                        // palette with tRNS
      {"PNG:", &greyAlpha, {"-type", "GrayscaleAlpha"}},  // grey with alpha
      {"PNG:", &colourful, {"-interlace", "PNG"}},        // Adam7
  };
  for (const Case& c : cases) {
    // The last extra argument goes into the trace because two cases share the prefix "PNG:".
    SCOPED_TRACE(std::string(c.format) + (c.extra.empty() ? "" : " " + c.extra.back()));
    // The prefix selects the PNG kind, which the name picture.png alone would not do. Each case
    // writes over the same file.
    const auto bytes = convertPicture(dir, *c.image, "picture.png", c.extra, c.format);
    ASSERT_FALSE(bytes.empty());
    Texture texture;
    const MediaStatus status = texture.loadImage(bytes);
    ASSERT_TRUE(status.ok()) << status.error();
    // A difference of one step per channel is allowed for rounding.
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
  // "None" gives a baseline file and "JPEG" a progressive one, from the same picture.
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
      // JPEG stores no alpha, so the decoder has to fill in full opacity.
      EXPECT_EQ(got.a, 255);
      // JPEG is lossy even at quality 95, hence the tolerance of 12 steps.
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

  // The texture starts at 2x2, so the size checks below show that loading replaced its old size.
  Texture texture(2, 2);
  const MediaStatus status = texture.loadImage(bytes, 512, 512);
  ASSERT_TRUE(status.ok()) << status.error();
  ASSERT_EQ(texture.width(), 512);
  ASSERT_EQ(texture.height(), 512);
  // The 64x32 source grows 8 times across and 16 times down, so the colour edge at x = 32 lands at
  // x = 256. These three points are far from it and must be exact.
  EXPECT_EQ(texture.getPixel(0, 0), kRed);
  EXPECT_EQ(texture.getPixel(200, 511), kRed);
  EXPECT_EQ(texture.getPixel(511, 300).a, 0);
  // Across the edge alpha falls off, but the colour of what is visible stays red: weighting by
  // alpha keeps the transparent black from darkening it.
  bool sawPartial = false;
  // The 32 columns around x = 256 cover two source pixels on each side of the edge.
  for (int x = 240; x < 272; ++x) {
    const Rgba32 p = texture.getPixel(x, 100);
    if (p.a == 0 || p.a == 255) continue;
    sawPartial = true;
    EXPECT_GE(p.r, 250) << x;
    EXPECT_LE(p.g + p.b, 4) << x;
  }
  // Without this check the test would pass on a hard edge, where the loop skips every column and
  // compares no colour.
  EXPECT_TRUE(sawPartial);
}

namespace {

// A picture whose pixels take `colours` different values (alpha included), in a scattered order.
std::shared_ptr<Texture> pictureOfColours(int width, int height, int colours, uint32_t seed) {
  // The standard fixes the sequence of mt19937 for a seed, so the same arguments give the same
  // picture on every platform.
  std::mt19937 random(seed);
  std::vector<Rgba32> table(static_cast<size_t>(colours));
  for (size_t i = 0; i < table.size(); ++i) {
    // Distinct by construction; low indices get the cases a colour table must keep apart:
    // fully transparent with a colour, half transparent, opaque.
    const uint32_t v = uint32_t(random()) << 8 | uint32_t(i);
    // Blue carries the low byte of the index, so it repeats after 256 entries, but alpha then
    // differs: entry 0 has blue 0 and alpha 0, while entry 256 has blue 0 and alpha 128. That
    // keeps all 257 colours of the largest case apart.
    table[i] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(i), uint8_t(i % 3 == 0 ? 0 : i % 3 == 1 ? 128 : 255)};
  }
  auto texture = Texture::create(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Every colour at least once, then at random.
      const size_t n = size_t(y) * size_t(width) + size_t(x);
      // The first pixels take the table in order, so the picture needs at least as many pixels as
      // colours. Here 37 * 23 = 851 is enough for 257.
      texture->setPixel(x, y, table[n < table.size() ? n : size_t(random()) % table.size()]);
    }
  return texture;
}

}  // namespace

// Each picture is checked in three ways: the colour type the encoder chose, an exact round trip
// through our own decoder, and convert's reading of the same file. The cases of 256 and 257
// colours stand on either side of what a PNG colour table can hold.
TEST(TexturePng, EncodeThenDecodeKeepsEveryPixelAndOtherToolsReadIt) {
  constexpr uint8_t kColourTable = 3, kRgba = 6;  // PNG colour types
  struct Case {
    const char* what;
    std::shared_ptr<Texture> picture;
    uint8_t colourType;
  };
  std::mt19937 random(7);
  auto noise = Texture::create(37, 23);  // odd sizes catch row-stride mistakes
  for (uint8_t& byte : noise->pixels()) byte = uint8_t(random());
  const Case cases[] = {
      {"random bytes", noise, kRgba},
      {"one colour", pictureOfColours(37, 23, 1, 1), kColourTable},
      {"few colours, some transparent", pictureOfColours(37, 23, 9, 2), kColourTable},
      {"256 colours", pictureOfColours(37, 23, 256, 3), kColourTable},
      {"257 colours", pictureOfColours(37, 23, 257, 4), kRgba},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Texture& texture = *c.picture;
    const std::vector<uint8_t> png = encodeToPng(texture);
    ASSERT_GT(png.size(), 25u);
    // Byte 25 follows from 8 of signature, 4 of chunk length, 4 of chunk type, 4 of width, 4 of
    // height and 1 of bit depth. The size check above keeps this index inside the file.
    EXPECT_EQ(png[25], c.colourType);  // in the header chunk, after width, height and bit depth

    Texture decoded;
    const MediaStatus status = decoded.loadImage(png);
    ASSERT_TRUE(status.ok()) << status.error();
    ASSERT_EQ(decoded.width(), texture.width());
    ASSERT_EQ(decoded.height(), texture.height());
    // Bytes must match exactly, including the colour under fully transparent pixels. The size
    // checks come first because std::equal takes the length from the first range only.
    EXPECT_TRUE(std::equal(decoded.pixels().begin(), decoded.pixels().end(), texture.pixels().begin()));

    // Only the comparison with convert is left out when it is missing; the checks above have
    // already run for this picture.
    if (!convertAvailable()) continue;
    TempDir dir;
    writeFile(dir.path("ours.png"), png);
    ASSERT_TRUE(runConvert({dir.path("ours.png"), "-depth", "8", "rgba:" + dir.path("out.rgba")}));
    EXPECT_EQ(readFile(dir.path("out.rgba")), std::vector<uint8_t>(texture.pixels().begin(), texture.pixels().end()));
  }
  EXPECT_TRUE(encodeToPng(Texture()).empty());
}

namespace {

// Writes the length, the four type letters, the data and the checksum, numbers with the high byte
// first. The length is written before the type is put in front of the data because it counts the
// data alone, while the checksum covers both. A chunk without data therefore takes 12 bytes. The
// data comes by value since it is changed here.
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
  // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace methods, all 0.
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
  // The header chunk takes 4 + 4 + 13 + 4 = 25 bytes. It is kept whole with its valid checksum, so
  // the text chunk starts at byte 33, the position the error test expects in the message.
  png.resize(8 + 25);                                           // signature and header chunk
  for (uint8_t b : {0x25, 0xd4, 0x00, 0x97}) png.push_back(b);  // 634650775
  // Only four bytes of data follow the type, and the file ends there.
  png.insert(png.end(), {'t', 'E', 'X', 't', 0xd2, 0xd2, 0xd2, 0xd2});
  return png;
}

// The PNG with its colour-space chunks (sRGB, gAMA) replaced by one gAMA chunk of gamma / 100000.
std::vector<uint8_t> withGamma(const std::vector<uint8_t>& png, uint32_t gamma) {
  constexpr size_t kThroughHeader = 8 + 25;  // signature and header chunk
  std::vector<uint8_t> out(png.begin(), png.begin() + long(std::min(png.size(), kThroughHeader)));
  // A gamma of 100000 becomes the bytes 00 01 86 A0. The chunk goes right after the header because
  // gAMA has to come before the colour table and the pixels.
  appendChunk(out, "gAMA", {uint8_t(gamma >> 24), uint8_t(gamma >> 16), uint8_t(gamma >> 8), uint8_t(gamma)});
  // Twelve bytes are the smallest chunk, so a shorter rest ends the walk and the reads below stay
  // inside the file.
  for (size_t at = kThroughHeader; at + 12 <= png.size();) {
    const size_t length = size_t(png[at]) << 24 | size_t(png[at + 1]) << 16 | size_t(png[at + 2]) << 8 | png[at + 3];
    const std::string type(png.begin() + long(at) + 4, png.begin() + long(at) + 8);
    // The step is the 12 bytes of length, type and checksum plus the data. The limit to the file
    // size keeps a large declared length from running past the end.
    const size_t next = std::min(png.size(), at + 12 + length);
    // Chunks are copied whole with their checksums, so none has to be computed again.
    if (type != "sRGB" && type != "gAMA") out.insert(out.end(), png.begin() + long(at), png.begin() + long(next));
    at = next;
  }
  return out;
}

// A PNG of `picture` written here, row filters taking turns (none, sub, up, average, Paeth), as
// 8-bit RGBA (colour type 6), 8-bit RGB (2, the picture opaque) or a colour table (3) of `depth`
// bits (the picture's colours at most 2^depth).
std::vector<uint8_t> pngWithEveryFilter(const RgbaImage& picture, uint8_t colourType, uint8_t depth = 8) {
  std::vector<Rgba32> table;
  auto indexOf = [&](Rgba32 c) {
    auto it = std::find(table.begin(), table.end(), c);
    // Inserting can move the table, so the iterator is taken from insert before the index is
    // worked out. Colours get their index in order of first appearance.
    if (it == table.end()) it = table.insert(it, c);
    return size_t(it - table.begin());
  };
  const size_t channels = colourType == 6 ? 4 : colourType == 2 ? 3 : 1;
  // The filters compare with the byte this far to the left. For a colour table it is one whole
  // byte even when a byte holds several pixels.
  const size_t bpp = colourType == 3 ? 1 : channels;
  // Rows are rounded up to whole bytes: 37 pixels of 1 bit need (37 + 7) / 8 = 5 bytes, and of 4
  // bits (148 + 7) / 8 = 19.
  const size_t rowBytes = (size_t(picture.width) * channels * depth + 7) / 8;
  std::vector<uint8_t> raw(rowBytes * size_t(picture.height), 0);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Rgba32 c = at(picture, x, y);
      uint8_t* row = raw.data() + size_t(y) * rowBytes;
      if (colourType == 3) {
        const size_t bit = size_t(x) * depth;
        // The leftmost pixel takes the highest bits. With depth 2 and x = 1, bit is 2 and the
        // shift is 8 - 2 - 2 = 4, so index 3 sets 0x30. The OR relies on raw starting as zeros.
        row[bit / 8] |= uint8_t(indexOf(c) << (8 - depth - bit % 8));
      } else {
        const uint8_t rgba[4] = {c.r, c.g, c.b, c.a};
        // With three channels the copy stops before alpha, which is why RGB needs an opaque
        // picture.
        std::copy(rgba, rgba + channels, row + size_t(x) * channels);
      }
    }
  std::vector<uint8_t> filtered;
  for (size_t y = 0; y < size_t(picture.height); ++y) {
    const uint8_t filter = uint8_t(y % 5);
    filtered.push_back(filter);
    const uint8_t* row = raw.data() + y * rowBytes;
    const uint8_t* prior = y > 0 ? row - rowBytes : nullptr;  // the row above
    for (size_t i = 0; i < rowBytes; ++i) {
      // Neighbours come from the unfiltered rows, since a reader has already restored those bytes
      // when it reaches this one. Neighbours outside the picture count as 0.
      const int left = i >= bpp ? row[i - bpp] : 0;
      const int up = prior ? prior[i] : 0;
      const int upLeft = prior && i >= bpp ? prior[i - bpp] : 0;
      const int p = left + up - upLeft;
      const int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
      // Takes the neighbour closest to left + up - upLeft, with ties going to left, then up. For
      // left 10, up 20 and upLeft 18, p is 12 and the distances are 2, 8 and 6, so left wins. The
      // tie order must match the reader's, or the bytes would not come back.
      const int paeth = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      // The position in this array is the filter number written at the start of the row. The sum
      // for the average is an int, so 200 + 100 gives 150 and does not wrap first.
      const int predicted[5] = {0, left, up, (left + up) / 2, paeth};
      // The difference wraps at 256: 5 - 10 is stored as 251, and the reader's 251 + 10 wraps back
      // to 5.
      filtered.push_back(uint8_t(row[i] - predicted[filter]));
    }
  }
  std::vector<uint8_t> compressed(compressBound(uLong(filtered.size())));
  // compress takes the room available in size and leaves the bytes used there, which the resize
  // below then applies.
  uLongf size = uLongf(compressed.size());
  EXPECT_EQ(compress(compressed.data(), &size, filtered.data(), uLong(filtered.size())), Z_OK);
  compressed.resize(size);

  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  for (int v : {picture.width, picture.height})
    for (int shift : {24, 16, 8, 0}) header.push_back(uint8_t(v >> shift));
  header.insert(header.end(), {depth, colourType, 0, 0, 0});
  appendChunk(png, "IHDR", header);
  // The table must come before the pixels, and tRNS after PLTE. tRNS holds one alpha for each
  // table entry, in the same order.
  if (colourType == 3) {
    std::vector<uint8_t> colours, alpha;
    for (Rgba32 c : table) {
      colours.insert(colours.end(), {c.r, c.g, c.b});
      alpha.push_back(c.a);
    }
    appendChunk(png, "PLTE", colours);
    appendChunk(png, "tRNS", alpha);
  }
  appendChunk(png, "IDAT", compressed);
  appendChunk(png, "IEND", {});
  return png;
}

// The PNG with one byte of its compressed pixels changed.
std::vector<uint8_t> damageImageData(std::vector<uint8_t> png) {
  const std::string idat = "IDAT";
  auto chunk = std::search(png.begin(), png.end(), idat.begin(), idat.end());
  EXPECT_NE(chunk, png.end());
  // The match starts at the type letters, so 4 steps over them and 3 more reach the fourth data
  // byte. XOR with a value other than zero is sure to change it, and the chunk's stored checksum
  // is left as it was.
  if (chunk != png.end()) chunk[4 + 3] ^= 0x5a;
  return png;
}

}  // namespace

// Every row filter, in every kind the fast reader takes: each file reads back to the exact pixels.
TEST(TexturePng, EveryRowFilterIsUndone) {
  auto picture = [](int colours, bool transparent) {
    RgbaImage image = solid(37, 23, kClear);  // odd sizes catch row-stride mistakes
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        // Green is 255 - n, which differs for each n below 256, so the picture has no more colours
        // than asked for. That keeps 5 colours within a 4-bit table, 4 within 2 bits and 2 within
        // 1 bit. Alpha may wrap, as 5 * 60 = 300 becomes 44.
        const int n = (x * 7 + y * 3) % colours;
        put(image, x, y, {uint8_t(n * 41), uint8_t(255 - n), uint8_t(n * 5), uint8_t(transparent ? n * 60 : 255)});
      }
    return image;
  };
  struct Case {
    const char* kind;
    RgbaImage picture;
    uint8_t colourType, depth;
  };
  const Case cases[] = {
      {"RGBA", picture(200, true), 6, 8},         {"RGB", picture(200, false), 2, 8},
      {"colour table", picture(200, true), 3, 8}, {"16-colour table", picture(5, true), 3, 4},
      {"4-colour table", picture(4, true), 3, 2}, {"2-colour table", picture(2, false), 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Texture texture;
    const MediaStatus status = texture.loadImage(pngWithEveryFilter(c.picture, c.colourType, c.depth));
    ASSERT_TRUE(status.ok()) << status.error();
    ASSERT_EQ(texture.width(), c.picture.width);
    // For n = 0 the pixel is green with alpha 0 in the transparent pictures, so this also requires
    // the colour under full transparency to survive.
    EXPECT_TRUE(std::equal(texture.pixels().begin(), texture.pixels().end(), c.picture.pixels.begin()));
  }
}

// A file that declares linear light (gamma 1.0) is shown in sRGB like every other picture: mid
// grey 128 becomes about 188, whichever of the readers takes the file (a colour table or RGBA).
TEST(TexturePng, AGammaOtherThanSrgbIsApplied) {
  for (Rgba32 grey : {Rgba32{128, 128, 128, 255}, Rgba32{128, 128, 128, 200}}) {
    SCOPED_TRACE(int(grey.a));
    Texture picture(6, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) picture.setPixel(x, y, grey);
    Texture decoded;
    const MediaStatus status = decoded.loadImage(withGamma(encodeToPng(picture), 100000));
    ASSERT_TRUE(status.ok()) << status.error();
    // 128 / 255 is about 0.502 of linear light, which the sRGB curve turns into about 0.737, or
    // 188 of 255.
    EXPECT_NEAR(decoded.getPixel(2, 1).r, 188, 3);
    // Alpha is coverage and not light, so gamma must leave it unchanged.
    EXPECT_EQ(decoded.getPixel(2, 1).a, grey.a);
  }
}

// Every bad input is loaded twice, at its own size and with 512x512 asked for, into a small marked
// texture. Both loads must fail, and the size and the marked pixel must stay as they were.
TEST(TextureErrors, BadBytesGiveAnErrorAndLeaveTheTextureAlone) {
  REQUIRE_CONVERT();
  TempDir dir;
  const RgbaImage picture = colourfulFixture();
  const auto png = convertPicture(dir, picture, "p.png", {}, "PNG32:");
  Texture fewColours(7, 5);
  fewColours.setPixel(3, 2, kRed);
  const auto tablePng = encodeToPng(fewColours);  // a colour table, our own frames' kind
  const auto jpeg = convertPicture(dir, solid(32, 32, kBlue), "p.jpg");
  const auto gif = convertPicture(dir, picture, "p.gif");
  const auto bmp = convertPicture(dir, picture, "p.bmp");
  ASSERT_FALSE(png.empty() || jpeg.empty() || gif.empty() || bmp.empty());

  auto cut = [](const std::vector<uint8_t>& bytes, size_t size) {
    // size must not exceed the number of bytes given.
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(size));
  };
  const std::string text = "<html>not found</html>";

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* errorPart;
  };
  // The cut at 33 keeps just the signature and the header chunk. Cutting 20 bytes from the
  // colour-table file removes the 12-byte end chunk and 8 bytes before it. The 100000x100000
  // header would need 40 billion bytes as RGBA, so it has to be refused from the header alone, as
  // the file holds no pixels.
  const Case cases[] = {
      {"empty", {}, "no data"},
      {"text", {text.begin(), text.end()}, "not a PNG or JPEG"},
      {"PNG cut in half", cut(png, png.size() / 2), "PNG"},
      {"PNG with a header only", cut(png, 33), "PNG"},
      {"PNG with a damaged byte", damageImageData(png), "PNG"},
      {"colour-table PNG cut short", cut(tablePng, tablePng.size() - 20), "PNG"},
      {"colour-table PNG with a damaged byte", damageImageData(tablePng), "PNG"},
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
  // The bytes are a good PNG here, so only the requested width of 0 can be the reason for the
  // refusal.
  const MediaStatus zero = texture.loadImage(png, 0, 512);
  EXPECT_FALSE(zero.ok());
  EXPECT_EQ(texture.width(), 2);
}
