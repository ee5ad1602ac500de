// GIF frames and their index in a real folder: written, read back, and refused when anything
// of them is missing, damaged or could not be written.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ads/promo/gif_cache.h"
#include "ads/promo/gif_index_file.h"
#include "image_magick.h"

using namespace MxtAdSdk;
namespace fs = std::filesystem;

namespace {

// Makes every frame recognisable by its position: red is i * 20 and the delay 0.05 * (i + 1)
// seconds, so frame 3 has red 60 and lasts 0.2 s. Red fits its byte for up to 13 frames (12 * 20 =
// 240); a fourteenth would wrap round to 4 and lose the order of the values.
platform::GifAnimation animation(int frames, int width, int height) {
  platform::GifAnimation gif;
  gif.width = width;
  gif.height = height;
  for (int i = 0; i < frames; ++i) {
    auto t = std::make_shared<platform::Texture>(media_test::solid(width, height, {uint8_t(i * 20), 40, 200, 255}));
    gif.frames.push_back({t, 0.05f * static_cast<float>(i + 1)});
  }
  return gif;
}

// Binary mode keeps line breaks exactly as written, which the line count relies on. A file that
// cannot be opened gives an empty string.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GifCacheTest : public ::testing::Test {
 protected:
  media_test::TempDir dir;
  std::string folder() { return fs::path(dir.path("x")).parent_path().string(); }
};

TEST_F(GifCacheTest, TwelveFramesBecomeTwelvePngFilesAndAnIndexThatReadsBack) {
  auto written = GifCache::write(folder(), "com.studio.racer", animation(12, 8, 6));
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(written.value(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(fs::exists(dir.path("com.studio.racer_gif_" + std::to_string(i) + ".png")));
  EXPECT_FALSE(fs::exists(dir.path("com.studio.racer_gif_12.png")));
  const std::string index = readText(dir.path("com.studio.racer_gif_.txt"));
  // The last line has no break after it, so there is one line more than breaks: five header lines
  // and twelve delays are 17 lines with 16 breaks.
  EXPECT_EQ(std::count(index.begin(), index.end(), '\n') + 1, 5 + 12);
  EXPECT_TRUE(GifCache::looksCached(folder(), "com.studio.racer"));

  auto back = GifCache::read(folder(), "com.studio.racer");
  ASSERT_TRUE(back) << back.error();
  ASSERT_EQ(back.value().frames.size(), 12u);
  EXPECT_EQ(back.value().width, 8);
  // A frame from the middle is checked because frames read back in the wrong order would show
  // here: 3 * 20 gives red 60.
  EXPECT_EQ(back.value().frames[3].texture->getPixel(2, 2), (platform::Rgba32{60, 40, 200, 255}));
  EXPECT_FLOAT_EQ(back.value().frames[3].delay, 0.2f);
  EXPECT_EQ(back.value().frames[0].texture->filterMode(), platform::FilterMode::Point);
}

TEST_F(GifCacheTest, AWriteThatFailsPartWayLeavesNoIndexSoNothingCountsAsCached) {
  // Frame 5 cannot be written: a folder stands where its file would go.
  fs::create_directory(dir.path("com.studio.racer_gif_5.png"));
  auto written = GifCache::write(folder(), "com.studio.racer", animation(12, 8, 6));
  EXPECT_FALSE(written);
  EXPECT_NE(written.error().find("com.studio.racer_gif_5.png"), std::string::npos) << written.error();
  // Frame 4 is there and the index is not, which shows that frames are written in order and the
  // index only after them.
  EXPECT_TRUE(fs::exists(dir.path("com.studio.racer_gif_4.png")));
  EXPECT_FALSE(fs::exists(dir.path("com.studio.racer_gif_.txt")));
  EXPECT_FALSE(GifCache::looksCached(folder(), "com.studio.racer"));
}

TEST_F(GifCacheTest, AnOldIndexGoesBeforeFramesAreRewritten) {
  ASSERT_TRUE(GifCache::write(folder(), "p", animation(3, 4, 4)));
  // The file has to go first, since a folder cannot be created under a name that a file holds.
  fs::remove(dir.path("p_gif_2.png"));
  fs::create_directory(dir.path("p_gif_2.png"));
  EXPECT_FALSE(GifCache::write(folder(), "p", animation(3, 4, 4)));
  // If the index of the first write were still here, it would go on describing three frames that
  // the failed rewrite has partly replaced.
  EXPECT_FALSE(fs::exists(dir.path("p_gif_.txt")));
}

TEST_F(GifCacheTest, MissingDamagedOrMisSizedFramesAreNoCache) {
  struct Case {
    const char* what;
    std::function<void(media_test::TempDir&)> damage;
    // What the quick check is expected to say. It notices missing files and a wrong frame count
    // but not damaged contents, so the last two cases pass it and are refused only by read.
    bool looksCached;
  } cases[] = {
      {"frame file missing", [](auto& d) { fs::remove(d.path("p_gif_2.png")); }, false},
      {"index missing", [](auto& d) { fs::remove(d.path("p_gif_.txt")); }, false},
      {"index names more frames",
       [](auto& d) { std::ofstream(d.path("p_gif_.txt")) << "p\n0\n4\n4\n4\n0.1\n0.1\n0.1\n0.1"; }, false},
      {"frame cut off", [](auto& d) { fs::resize_file(d.path("p_gif_1.png"), 30); }, true},
      {"frame of another size",
       [](auto& d) {
         // A sound 9 x 9 picture decodes without trouble, so only a comparison with the 4 x 4 of
         // the index can refuse it.
         media_test::writeFile(d.path("p_gif_1.png"),
                               media_test::convertPicture(d, media_test::solid(9, 9, {1, 2, 3, 255}), "o.png"));
       },
       true},
  };
  for (const auto& c : cases) {
    // Each case gets its own folder, so the damage of one cannot cause the refusal expected of the
    // next.
    media_test::TempDir d;
    const std::string f = fs::path(d.path("x")).parent_path().string();
    ASSERT_TRUE(GifCache::write(f, "p", animation(3, 4, 4)));
    c.damage(d);
    EXPECT_EQ(GifCache::looksCached(f, "p"), c.looksCached) << c.what;
    auto back = GifCache::read(f, "p");
    EXPECT_FALSE(back) << c.what;
    if (!back) {
      EXPECT_NE(back.error().find("p_gif_"), std::string::npos) << c.what << ": " << back.error();
    }
  }
}

}  // namespace
