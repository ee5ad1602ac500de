#pragma once
// Test files made by ImageMagick's `convert` in a temporary folder. Pixels go in as raw RGBA so
// the expected values are known exactly; convert is run without a shell.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/temp_folder.h"
#include "platform/media/rgba_image.h"

namespace platform {
inline void PrintTo(Rgba32 c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace platform

namespace media_test {

bool convertAvailable();

#define REQUIRE_CONVERT() \
  if (!::media_test::convertAvailable()) GTEST_SKIP() << "ImageMagick convert is not installed"

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
 public:
  std::string path(const std::string& name) const { return folder_.file(name); }

 private:
  testsupport::TempFolder folder_{"media-test"};
};

// Runs convert with these arguments; true when it exits with status 0.
bool runConvert(const std::vector<std::string>& args);

std::vector<uint8_t> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

// A picture filled with one colour, and one pixel setter for building fixtures.
platform::RgbaImage solid(int width, int height, platform::Rgba32 color);
void put(platform::RgbaImage& image, int x, int y, platform::Rgba32 color);
platform::Rgba32 at(const platform::RgbaImage& image, int x, int y);

// Writes the picture as raw RGBA and returns the convert arguments that read it back
// ("-size WxH -depth 8 rgba:FILE").
std::vector<std::string> rawInput(const TempDir& dir, const std::string& name, const platform::RgbaImage& image);

// convert's output file `name` in `dir`, made from a raw picture with extra arguments placed
// before the output (e.g. {"-quality", "95"}); the bytes, or empty when convert failed.
std::vector<uint8_t> convertPicture(const TempDir& dir, const platform::RgbaImage& image, const std::string& name,
                                    const std::vector<std::string>& extra = {}, const std::string& format = "");

// One frame of a GIF made by convert: the picture placed at (x, y) on the canvas, with its
// disposal method by ImageMagick's name and its delay in centiseconds.
struct GifFrameSpec {
  platform::RgbaImage image;
  int x = 0, y = 0;
  std::string dispose = "None";
  int delay = 10;
};

// animation.gif in `dir`; `extra` goes before the output name (e.g. {"-loop", "3"}).
std::vector<uint8_t> makeGif(const TempDir& dir, int canvasWidth, int canvasHeight,
                             const std::vector<GifFrameSpec>& frames, const std::vector<std::string>& extra = {});

}  // namespace media_test
