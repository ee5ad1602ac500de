// BENCH_MODULES: ads_promo
// GIF house ads: reading a cached 30-frame GIF back from its PNG frame files, next to decoding
// the original GIF file in the same run; and one frame of a playing GIF slot (the frame due at
// that time put on its picture element), which must allocate nothing.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ads/promo/gif_cache.h"
#include "ads/promo/my_gifs.h"
#include "ads/promo/uni_gif_image.h"
#include "heap_allocation_counter.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/media/gif_decoder.h"
#include "platform/ui/raw_image.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 135;
constexpr int kFrames = 30;
const std::string kPackage = "com.bench.gif";

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A house-ad sized GIF made by ImageMagick (a bar moving over a gradient), decoded once and
// cached as the GIF handler caches it.
struct Fixture {
  std::filesystem::path dir;
  std::vector<uint8_t> gif;
  bool ok = false;

  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "promo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir = pattern;
    std::string command = "convert -delay 8 -loop 0 -depth 8";
    for (int f = 0; f < kFrames; ++f) {
      command += " \\( -size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                 " gradient:#c0392b-#14213d -fill white -draw 'rectangle " + std::to_string(f * 8) + ",80 " +
                 std::to_string(f * 8 + 40) + ",110' \\)";
    }
    const std::string gifPath = (dir / "in.gif").string();
    command += " -layers Optimize '" + gifPath + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return;
    gif = readFile(gifPath);
    auto decoded = platform::GifDecoder::decode(gif);
    if (!decoded || decoded.value().frames.size() != kFrames) return;
    ok = static_cast<bool>(MxtAdSdk::GifCache::write(dir.string(), kPackage, decoded.value()));
  }
  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// CPU time of the whole process, every thread's: the read-back decodes on several threads, whose
// work the benchmark's own CPU column (the calling thread's) leaves out.
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void reportAllThreadsCpu(benchmark::State& state, double startMs) {
  state.counters["cpu_ms_all_threads"] =
      benchmark::Counter((processCpuMs() - startMs) / static_cast<double>(state.iterations()));
}

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_ReadCachedGif30Frames(benchmark::State& state) {
  Fixture& f = fixture();
  if (!f.ok) {
    state.SkipWithError("ImageMagick's convert is needed to make the GIF");
    return;
  }
  const double cpu = processCpuMs();
  for (auto _ : state) {
    auto gif = MxtAdSdk::GifCache::read(f.dir.string(), kPackage);
    if (!gif) state.SkipWithError(gif.error().c_str());
    benchmark::DoNotOptimize(gif);
  }
  reportAllThreadsCpu(state, cpu);
}
BENCHMARK(BM_ReadCachedGif30Frames)->Unit(benchmark::kMillisecond);

void BM_DecodeOriginalGif30Frames(benchmark::State& state) {
  Fixture& f = fixture();
  if (!f.ok) {
    state.SkipWithError("ImageMagick's convert is needed to make the GIF");
    return;
  }
  const double cpu = processCpuMs();
  for (auto _ : state) {
    auto gif = platform::GifDecoder::decode(f.gif);
    benchmark::DoNotOptimize(gif);
  }
  reportAllThreadsCpu(state, cpu);
}
BENCHMARK(BM_DecodeOriginalGif30Frames)->Unit(benchmark::kMillisecond);

void BM_PlayingGifFrame(benchmark::State& state) {
  Fixture& f = fixture();
  if (!f.ok) {
    state.SkipWithError("ImageMagick's convert is needed to make the GIF");
    return;
  }
  platform::WorldOptions options;
  options.readBuildList = false;
  platform::World world(options);
  auto& object = world.createObject("GifImage");
  object.addComponent<platform::RawImage>();
  auto& image = object.addComponent<MxtAdSdk::UniGifImage>();
  MxtAdSdk::MyGifs gifs;
  auto read = MxtAdSdk::GifCache::read(f.dir.string(), kPackage);
  image.display(gifs.AddGif(kPackage, 0, read.value().frames, kFrames, kWidth, kHeight));
  double t = 0;
  const long before = bench::heapAllocations();
  for (auto _ : state) {
    t += 1.0 / 60.0;  // one frame of the game
    image.showFrameAt(t);
    benchmark::DoNotOptimize(image.shownFrame());
  }
  state.counters["allocations_per_frame"] = benchmark::Counter(static_cast<double>(bench::heapAllocations() - before) /
                                                               static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlayingGifFrame);

}  // namespace

BENCHMARK_MAIN();
