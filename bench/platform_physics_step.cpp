// BENCH_MODULES: platform_physics
// One 50 Hz physics step with 200 dynamic bodies and four four-wheel vehicles driving among
// them, on the simulation alone and through the components of a World, from the same settled
// state: their ratio is what the component layer costs. Both step the same number of times, so
// that they go through the very same states (the cars drive on into the bodies as the steps
// add up). Heap allocations per step are counted in steady state (the step should make none).
#include <benchmark/benchmark.h>

#include "heap_allocation_counter.h"
#include "world_body_field.h"

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/physics/backend/physics_scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace {

using namespace platform;

constexpr float kDt = 0.02f;
constexpr int kSteps = 1000;  // 20 s of driving a repetition

// The field both benchmarks step: ground, 200 bodies and four four-wheel vehicles, settled for
// six seconds through the world's components (the resting bodies are asleep by then, so every
// repetition steps the same mix). Built the same way for both, so that they step the very same
// bodies from the very same state.
class VehicleField {
 public:
  VehicleField() : world_(options()) {
    bench::addGroundAndBodies(world_, 400);
    for (int v = 0; v < 4; ++v) {
      GameObject& car = world_.createObject("Car");
      car.transform().setPosition({static_cast<float>(v) * 8 - 12, 1.2f, -20});
      car.addComponent<BoxCollider>().size = {1.8f, 0.6f, 4};
      auto& body = car.addComponent<Rigidbody>();
      body.mass = 1200;
      body.centerOfMass = {0, -0.2f, 0};
      for (float x : {-0.8f, 0.8f})
        for (float z : {-1.4f, 1.4f}) {
          GameObject& w = world_.createObject("Wheel", &car);
          w.transform().setLocalPosition({x, -0.2f, z});
          auto& wc = w.addComponent<WheelCollider>();
          wc.radius = 0.35f;
          wc.motorTorque = 150;
        }
    }
    world_.runFrames(300);  // settle; pair buffers reach their size
  }
  Physics& physics() { return world_.system<Physics>(); }
  int sleepingBodies() const {
    int n = 0;
    for (auto* r : world_.findObjectsOfType<Rigidbody>()) n += r->isSleeping() ? 1 : 0;
    return n;
  }

 private:
  static WorldOptions options() {
    WorldOptions o;
    o.readBuildList = false;
    o.frameTime = kDt;
    return o;
  }
  World world_;
};

template <class Step>
void countSteps(benchmark::State& state, Step step) {
  long before = bench::heapAllocations();
  long steps = 0;
  for (auto _ : state) {
    step();
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(steps);
}

// The simulation alone: the components are left where they were.
void BM_PhysicsSceneStep(benchmark::State& state) {
  VehicleField field;
  PhysicsScene& scene = field.physics().scene();
  countSteps(state, [&] { scene.step(kDt); });
  state.counters["events"] = static_cast<double>(scene.events().size());
  state.counters["sleeping"] = field.sleepingBodies();
}
BENCHMARK(BM_PhysicsSceneStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

// The same step through the components: transforms and fields in, poses out, callbacks.
void BM_WorldPhysicsStep(benchmark::State& state) {
  VehicleField field;
  Physics& physics = field.physics();
  countSteps(state, [&] { physics.fixedStep(kDt); });
  state.counters["events"] = static_cast<double>(physics.scene().events().size());
  state.counters["sleeping"] = field.sleepingBodies();
}
BENCHMARK(BM_WorldPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

}  // namespace

BENCHMARK_MAIN();
