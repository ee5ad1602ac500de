// BENCH_MODULES: platform_media
// Decoding a 30-frame 256x256 GIF and writing every composited frame as a PNG file, next to
// ImageMagick doing the same job (`convert in.gif -coalesce out_%d.png`) in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/media/gif_decoder.h"
#include "platform/media/texture.h"

namespace {

// The convert command repeats this size as 256x256. Raw RGBA files carry no header, so the two
// must agree.
constexpr int kSize = 256;
constexpr int kFrames = 30;

// The stream is a temporary that closes at the end of the statement, so the data is flushed before
// a later convert command reads the file.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Each failed step returns early and leaves gif empty, which is what the benchmarks test before
// they run.
struct Fixture {
  std::filesystem::path dir;
  std::string gifPath;
  std::vector<uint8_t> gif;
  bool haveConvert = false;

  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "media-bench-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so the pattern must be a writable string. On
    // failure dir stays empty and the destructor has nothing to remove.
    if (!mkdtemp(pattern.data())) return;
    dir = pattern;
    haveConvert = std::system("convert -version > /dev/null 2>&1") == 0;
    if (!haveConvert) return;
    // Frames: a colour gradient with a square moving across it, optimised by convert into
    // partial frames with transparency, as animated GIFs usually are.
    std::string command = "convert -delay 10 -loop 0 -size 256x256 -depth 8";
    for (int f = 0; f < kFrames; ++f) {
      std::vector<uint8_t> rgba(size_t(kSize) * kSize * 4);
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          uint8_t* p = &rgba[(size_t(y) * kSize + x) * 4];
          // The 64-pixel square moves 6 pixels per frame; in frame 29 it covers x 174 to 237,
          // still inside the picture.
          const bool square = x >= f * 6 && x < f * 6 + 64 && y >= 96 && y < 160;
          p[0] = square ? 255 : uint8_t(x);
          p[1] = square ? 255 : uint8_t(y);
          // The sum can pass 255 and then wraps: in frame 29 the far corner gives (255 + 255 +
          // 232) / 2 = 371, stored as 115.
          p[2] = uint8_t((x + y + f * 8) / 2);
          p[3] = 255;
        }
      }
      const std::string raw = (dir / ("frame" + std::to_string(f) + ".rgba")).string();
      writeFile(raw, rgba);
      command += " 'rgba:" + raw + "'";
    }
    gifPath = (dir / "in.gif").string();
    command += " -layers Optimize '" + gifPath + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
      haveConvert = false;
      return;
    }
    std::ifstream in(gifPath, std::ios::binary);
    gif.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  ~Fixture() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }
};

// Shared by the three benchmarks, so the GIF is made once; the temporary directory goes when the
// program exits.
Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_DecodeGif(benchmark::State& state) {
  Fixture& f = fixture();
  if (f.gif.empty()) return state.SkipWithError("convert is needed to make the GIF");
  for (auto _ : state) {
    auto result = platform::GifDecoder::decode(f.gif);
    if (!result) return state.SkipWithError(result.error().c_str());
    benchmark::DoNotOptimize(result.value().frames.size());
  }
}

void BM_DecodeGifAndWritePngs(benchmark::State& state) {
  Fixture& f = fixture();
  if (f.gif.empty()) return state.SkipWithError("convert is needed to make the GIF");
  const std::string base = (f.dir / "ours_").string();
  size_t pngBytes = 0;
  for (auto _ : state) {
    auto result = platform::GifDecoder::decode(f.gif);
    if (!result) return state.SkipWithError(result.error().c_str());
    // Reset in each iteration so that the counter reports the bytes of one pass. File names repeat
    // as well, so later passes overwrite the same files.
    pngBytes = 0;
    const auto& frames = result.value().frames;
    for (size_t i = 0; i < frames.size(); ++i) {
      const std::vector<uint8_t> png = platform::encodeToPng(*frames[i].texture);
      pngBytes += png.size();
      writeFile(base + std::to_string(i) + ".png", png);
    }
  }
  state.counters["png_bytes"] = double(pngBytes);
}

void BM_ImageMagickCoalesceToPngs(benchmark::State& state) {
  Fixture& f = fixture();
  if (f.gif.empty()) return state.SkipWithError("convert is needed to make the GIF");
  // convert replaces %d with the frame index counted from 0, which the size loop below relies on.
  // Each iteration also pays for starting a shell and the convert process.
  const std::string command = "convert '" + f.gifPath + "' -coalesce '" + (f.dir / "magick_%d.png").string() + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) return state.SkipWithError("convert failed");
  }
  // Sizes are added up after the timed loop, from the files the last pass left, to set beside
  // png_bytes of our own encoder.
  size_t pngBytes = 0;
  for (int i = 0; i < kFrames; ++i) {
    std::error_code ignored;
    pngBytes += std::filesystem::file_size(f.dir / ("magick_" + std::to_string(i) + ".png"), ignored);
  }
  state.counters["png_bytes"] = double(pngBytes);
}

}  // namespace

BENCHMARK(BM_DecodeGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGifAndWritePngs)->Unit(benchmark::kMillisecond);
// convert works in a child process, whose CPU time is not charged to this thread, so this
// benchmark is measured by elapsed time.
BENCHMARK(BM_ImageMagickCoalesceToPngs)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
