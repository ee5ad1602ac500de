// BENCH_MODULES: game_wheels game_hazards
// One physics step of the template's motorbike with its rider (ragdoll kinematic while riding),
// riding at speed on the keyboard path: the fixed-step callbacks of the vehicle, controller and
// rider, and the Bullet step of body, steering, swing arm, wheels, sensor and ragdoll bones.
#include <benchmark/benchmark.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"

namespace {

void BM_MotorbikePhysicsStep(benchmark::State& state) {
  platform::WorldOptions o;
  o.assetsDir = TRANSPORTER_SOURCE_DIR "/assets";
  o.frameTime = 0.02;  // one physics step per frame
  o.settings["platform"] = "desktop";
  platform::World world(o);
  world.log().capture();
  if (!world.loadSceneNow("VehicleTemplate")) {
    state.SkipWithError("the template scene did not load");
    return;
  }
  world.runFrames(2);  // the chooser leaves only the motorbike active
  world.system<platform::Input>().setKey("W", true);
  world.runFrames(100);
  for (auto _ : state) world.frame();
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MotorbikePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
