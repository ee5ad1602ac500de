/*
 * Builds pictures in memory, passes them to ImageMagick's convert as raw files and reads the
 * results back as bytes. rawInput writes the pixels and gives the arguments that name them,
 * convertPicture and makeGif add their own options and an output path, and runConvert starts the
 * program and waits for it. Because the wait is blocking, the output is complete when readFile
 * opens it. Files live in the caller's TempDir, so that object must outlast the call, but the
 * returned bytes do not depend on it.
 */
#include "image_magick.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>

extern char** environ;

namespace media_test {

// The static runs convert once, on the first call, and later calls reuse the answer, so many tests
// can ask without starting a process each time.
bool convertAvailable() {
  static const bool available = runConvert({"-version"});
  return available;
}

bool runConvert(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"convert"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  // These pointers lead into the strings of argv, so argv must not grow or change after this loop.
  // The null entry ends the list for posix_spawnp.
  for (auto& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // The program is looked up through PATH, and each argument arrives unchanged, so spaces or
  // parentheses need no quoting.
  const int spawned = posix_spawnp(&pid, "convert", &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  // A child ended by a signal has no exit status and counts as a failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

platform::RgbaImage solid(int width, int height, platform::Rgba32 color) {
  platform::RgbaImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
  }
  return image;
}

void put(platform::RgbaImage& image, int x, int y, platform::Rgba32 color) {
  // Rows run from the top with four bytes per pixel: in a picture 5 wide, (1, 2) starts at (2 * 5
  // + 1) * 4 = 44. x and y must lie inside the picture.
  uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

platform::Rgba32 at(const platform::RgbaImage& image, int x, int y) {
  const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> makeGif(const TempDir& dir, int canvasWidth, int canvasHeight,
                             const std::vector<GifFrameSpec>& frames, const std::vector<std::string>& extra) {
  std::vector<std::string> args;
  const std::string canvas = std::to_string(canvasWidth) + "x" + std::to_string(canvasHeight);
  for (size_t i = 0; i < frames.size(); ++i) {
    // Each frame in its own parentheses: convert's -page and -dispose settings would
    // otherwise reach the other frames too.
    const GifFrameSpec& f = frames[i];
    args.push_back("(");
    auto input = rawInput(dir, "frame" + std::to_string(i), f.image);
    args.insert(args.end(), input.begin(), input.end());
    // A 16x16 canvas with a frame at (3, 3) gives -repage 16x16+3+3.
    args.insert(args.end(), {"-set", "dispose", f.dispose, "-set", "delay", std::to_string(f.delay), "-repage",
                             canvas + "+" + std::to_string(f.x) + "+" + std::to_string(f.y), ")"});
  }
  args.insert(args.end(), extra.begin(), extra.end());
  const std::string out = dir.path("animation.gif");
  args.push_back(out);
  if (!runConvert(args)) return {};
  return readFile(out);
}

std::vector<std::string> rawInput(const TempDir& dir, const std::string& name, const platform::RgbaImage& image) {
  const std::string file = dir.path(name + ".rgba");
  writeFile(file, image.pixels);
  // Raw RGBA has no header, so size and depth must come before the file name for convert to know
  // them.
  return {"-size", std::to_string(image.width) + "x" + std::to_string(image.height), "-depth", "8", "rgba:" + file};
}

std::vector<uint8_t> convertPicture(const TempDir& dir, const platform::RgbaImage& image, const std::string& name,
                                    const std::vector<std::string>& extra, const std::string& format) {
  std::vector<std::string> args = rawInput(dir, name + "-source", image);
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(format + dir.path(name));
  if (!runConvert(args)) return {};
  return readFile(dir.path(name));
}

}  // namespace media_test
