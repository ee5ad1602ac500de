// BENCH_MODULES: platform_packages
// One 50 Hz frame with four cars on the wheel-collider drive among 200 dynamic bodies, the
// throttle held and the front wheels turned so that they drive in circles: the drives'
// fixed-step callbacks, the wheels' sync and the Bullet step. Heap allocations per step are
// counted in steady state (the step should make none).

#include <benchmark/benchmark.h>

#include "heap_allocation_counter.h"
#include "world_body_field.h"

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/packages/vehicle_drive.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace platform;

void BM_VehicleDriveFrame(benchmark::State& state) {
  WorldOptions o;
  o.readBuildList = false;
  o.frameTime = 0.02;  // one physics step per frame
  World world(o);
  world.log().capture();
  bench::addGroundAndBodies(world, 2000);
  // The level cars: a box, a body and the drive, which makes the four wheels.
  for (int v = 0; v < 4; ++v) {
    GameObject& car = world.createObject("Car");
    car.transform().setPosition({static_cast<float>(v) * 8 - 12, 0.1f, -20});
    car.addComponent<Rigidbody>().mass = 1200;
    auto& box = car.addComponent<BoxCollider>();
    box.center = {0, 0.9f, 0};
    box.size = {2, 1.6f, 4.5f};
    car.addComponent<VehicleDrive>().maxSpeed = 10;
  }
  Input& input = world.system<Input>();
  input.setVirtualAxis("Vertical", 1);
  input.setVirtualAxis("Horizontal", 0.6f);
  world.runFrames(100);
  long before = bench::heapAllocations();
  long steps = 0;
  for (auto _ : state) {
    world.frame();
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_VehicleDriveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
