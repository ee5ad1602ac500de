// BENCH_MODULES: game_hazards game_flow game_transport diagnostics
// The fifteen transporter levels played headless from the mission start to the success panel,
// the way their scenarios play them (driving axis, on-screen buttons), each player-loop frame
// timed on its own in CPU time of the playing thread (so other load on the machine does not
// count): game time covered per second of CPU, and the slowest frame of each level.
#include <algorithm>
#include <ctime>
#include <string>

#include <benchmark/benchmark.h>

#include "game/transport/car_controller.h"
#include "game/transport/car_detection1.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace {

// Both tables are indexed by (level - 1) % 5, as the levels repeat in groups of five. Level 7
// gives index 1, so it starts with car 2 and lift 2.
constexpr int kFirstCar[] = {0, 2, 4, 6, 8};
constexpr int kFirstLift[] = {0, 2, 1, 0, 2};
// The deck each lift must reach: its floor button's path.
const char* const kRightFloor[] = {"Canvas/Transport/Floor3", "Canvas/Transport/Floor2", "Canvas/Transport/Floor4"};

struct LevelRun {
  double gameSeconds = 0;
  // Sum of the CPU seconds that frame() measures on the playing thread, not elapsed time.
  double wallSeconds = 0;
  double slowestFrame = 0;
  bool succeeded = false;
};

// Plays one level in a world of its own. The constructor writes the preferences before play()
// loads the scene, so the scene starts with them in place.
class Player {
 public:
  explicit Player(int level) : level_(level), world_(options()) {
    platform::Prefs& prefs = world_.prefs();
    prefs.setInt("CurrentLevel", level);
    prefs.setInt("LevelOpen", level);
    prefs.setInt("patterncounter", 2);
    prefs.setInt("RateUsPanelCheck", 1);
    for (int l = 1; l <= 15; ++l) {
      prefs.setInt("CarCount_Level" + std::to_string(l), kFirstCar[(l - 1) % 5]);
      prefs.setInt("LiftCount_Level" + std::to_string(l), kFirstLift[(l - 1) % 5]);
    }
  }

  LevelRun play() {
    world_.loadSceneNow("level" + std::to_string(level_));
    frame();
    click("Canvas/MissionDialog/Start");
    click("Canvas/Transport/AnimButton");
    seconds(18.2);
    auto* loading = world_.findObjectOfType<game::CarController>();
    // Levels 5, 10 and 15 load a single vehicle and then have a parking stage; the others load
    // two.
    const bool truckLevel = level_ % 5 == 0;
    for (int car = 0; car < (truckLevel ? 1 : 2); ++car) {
      // Read before driving, so the floor button and the wait belong to the lift that was current
      // when this drive began. Lift 2 presses Floor4 and waits 16.2 seconds instead of 15.2.
      const int lift = loading->liftcount;
      driveUntil([&] { return !loading->liftempty; });
      click(kRightFloor[lift]);
      seconds(lift == 2 ? 16.2 : 15.2);
      driveUntil([&] { return loading->liftempty; });
    }
    if (truckLevel) {
      auto* parking = world_.findObjectOfType<game::CarDetection1>();
      platform::GameObject* bar = world_.find("Canvas/ParkBar", true);
      driveUntil([&] { return bar->activeInHierarchy(); });
      // driveUntil has already released the axis, so these frames run without throttle, 600 at
      // most.
      for (int i = 0; i < 600 && parking->loopcheck; ++i) frame();
    }
    seconds(15.2);
    run_.succeeded = world_.find("Canvas/Success", true)->activeInHierarchy();
    run_.gameSeconds = world_.time().time();
    return run_;
  }

 private:
  static platform::WorldOptions options() {
    platform::WorldOptions o;
    o.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
    return o;
  }
  // A per-thread clock: work the engine hands to other threads is not included.
  static double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  // Only the world's frame is timed. Object lookups, button callbacks and the done() tests run
  // outside the measurement.
  void frame() {
    const double t0 = cpuNow();
    world_.frame();
    const double s = cpuNow() - t0;
    run_.wallSeconds += s;
    run_.slowestFrame = std::max(run_.slowestFrame, s);
  }
  // Waits on unscaled time, so a changed time scale does not alter the length. The last frame may
  // run slightly past the end.
  void seconds(double s) {
    const double end = world_.time().unscaledTime() + s;
    while (world_.time().unscaledTime() < end) frame();
  }
  // Invokes the button's callback directly, without pointer input. A missing object or button is
  // passed over silently.
  void click(const char* path) {
    if (platform::GameObject* g = world_.find(path, true))
      if (auto* b = g->getComponent<platform::Button>()) b->onClick.invoke(world_);
  }
  template <class F>
  void driveUntil(F done) {
    platform::Input& input = world_.system<platform::Input>();
    input.setVirtualAxis("Vertical", 1);
    // The condition is tested before each frame, so one that already holds costs no frame. The cap
    // of 1200 lets a stuck level finish and be counted as not succeeded.
    for (int i = 0; i < 1200 && !done(); ++i) frame();
    input.setVirtualAxis("Vertical", 0);
  }

  int level_;
  platform::World world_;
  LevelRun run_;
};

void BM_TransporterLevels(benchmark::State& state) {
  double game = 0, wall = 0, slowest = 0;
  int succeeded = 0;
  for (auto _ : state) {
    for (int level = 1; level <= 15; ++level) {
      // The player is a temporary, so its world is destroyed before the next level builds one.
      LevelRun run = Player(level).play();
      game += run.gameSeconds;
      wall += run.wallSeconds;
      slowest = std::max(slowest, run.slowestFrame);
      succeeded += run.succeeded ? 1 : 0;
      state.counters["level" + std::to_string(level) + "_slowest_ms"] = run.slowestFrame * 1000;
    }
  }
  state.counters["game_s"] = game;
  state.counters["frame_cpu_s"] = wall;
  // Game seconds per CPU second: 600 s of play in 3 s of CPU would give 200.
  state.counters["speedup"] = wall > 0 ? game / wall : 0;
  state.counters["slowest_frame_ms"] = slowest * 1000;
  state.counters["levels_succeeded"] = succeeded;
}
// One iteration is already all fifteen levels. The totals are not divided by the iteration count,
// so more iterations would inflate game_s and levels_succeeded.
BENCHMARK(BM_TransporterLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
