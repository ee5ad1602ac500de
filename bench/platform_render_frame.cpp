// BENCH_MODULES: platform_render game_flow game_transport game_hazards game_aircraft game_wheels
// BENCH_MODULES: ads_config ads_mediation ads_promo ads_consent ads_boot diagnostics
// BENCH_LIBS: PkgConfig::IMGUI
// Frames of the game's own scenes in the window at 1280x720 (run it under Xvfb, or with
// SDL_VIDEODRIVER=offscreen): whole frames per second of wall time with drawing (the GL work
// runs on the renderer's threads), and the CPU time per frame of the game logic alone.
// Every scene of assets/build.json is measured, in build order; TRANSPORTER_BENCH_ASSETS names
// another assets folder (an older copy, to compare two versions of the scenes in one session).
// Under Xvfb give it -noreset (xvfb-run -s "-screen 0 1280x720x24 -noreset"): otherwise the X
// server resets whenever the last window closes, and the next run's window finds no display.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <imgui.h>
#include <nlohmann/json.hpp>

#include "heap_allocation_counter.h"

#include <benchmark/benchmark.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/render/window_front_end.h"

namespace {

std::string assetsDir() {
  const char* other = std::getenv("TRANSPORTER_BENCH_ASSETS");
  return other && *other ? std::string(other) : std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
}

// The scene names of the build, in build order.
const std::vector<std::string>& buildScenes() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    std::ifstream in(assetsDir() + "/build.json");
    const auto build = nlohmann::json::parse(in, nullptr, false);
    if (build.is_object() && build.contains("scenes"))
      for (const auto& scene : build["scenes"]) out.push_back(scene.value("name", ""));
    return out;
  }();
  return names;
}

// Keeps the last error line, so that a scene that does not load says why.
struct LastError final : platform::LogSink {
  std::string text;
  void write(const platform::LogEntry& entry) override {
    if (entry.level == platform::LogLevel::Error) text = entry.text;
  }
};

struct Run {
  std::unique_ptr<platform::World> world;
  LastError* lastError = nullptr;
  std::unique_ptr<platform::WindowFrontEnd> frontEnd;
};

bool open(Run& run, benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  platform::WorldOptions o;
  o.assetsDir = assetsDir();
  run.world = std::make_unique<platform::World>(std::move(o));
  run.lastError = static_cast<LastError*>(&run.world->log().addSink(std::make_unique<LastError>()));
  for (const char* key : {"RateUsPanelCheck", "CurrentLevel", "LevelOpen"}) run.world->prefs().setInt(key, 1);
  platform::WindowOptions w;
  w.sound = false;
  w.vsync = false;
  w.adaptiveShadows = false;  // the look the player has by default, all the time
  try {
    run.frontEnd = std::make_unique<platform::WindowFrontEnd>(*run.world, w);
  } catch (const platform::WindowError& e) {
    state.SkipWithError(e.what());
    return false;
  }
  const std::string& scene = buildScenes().at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(scene);
  if (!run.world->loadSceneNow(scene)) {
    static std::string why;
    why = "the scene does not load: " + run.lastError->text;
    state.SkipWithError(why.c_str());
    return false;
  }
  run.world->runFrames(60);
  return true;
}

void BM_WindowFrame(benchmark::State& state) {
  Run run;
  if (!open(run, state)) return;
  for (auto _ : state) {
    run.world->frame();
    run.frontEnd->present();
  }
  state.SetItemsProcessed(state.iterations());  // frames
}
void everyScene(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < buildScenes().size(); ++i) b->Arg(static_cast<int>(i));
}
BENCHMARK(BM_WindowFrame)->Apply(everyScene)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_GameLogicFrame(benchmark::State& state) {
  Run run;
  if (!open(run, state)) return;
  run.world->system<platform::FrontEndHook>().drawing = false;
  for (auto _ : state) run.world->frame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameLogicFrame)->Apply(everyScene)->Unit(benchmark::kMillisecond);

void* countedAlloc(size_t n, void*) {
  bench::countHeapAllocation();
  return std::malloc(n ? n : 1);
}
void countedFree(void* p, void*) { std::free(p); }

// The heap allocations of the drawing alone (the renderer and Dear ImGui's), per frame once the
// scene has been drawn a few times.
void BM_DrawAllocations(benchmark::State& state) {
  Run run;
  if (!open(run, state)) return;
  ImGui::SetAllocatorFunctions(countedAlloc, countedFree);
  run.world->system<platform::FrontEndHook>().drawing = false;
  for (int i = 0; i < 30; ++i) {
    run.world->frame();
    run.frontEnd->draw();
  }
  long frames = 0, allocations = 0;
  for (auto _ : state) {
    run.world->frame();
    long before = bench::heapAllocations();
    run.frontEnd->draw();
    allocations += bench::heapAllocations() - before;
    ++frames;
  }
  state.counters["renderer_allocations_per_frame"] =
      benchmark::Counter(frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0);
}
BENCHMARK(BM_DrawAllocations)->Apply(everyScene)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
