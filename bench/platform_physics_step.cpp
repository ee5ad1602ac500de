// BENCH_MODULES: platform_physics
// One 50 Hz physics step with 200 dynamic bodies and four four-wheel vehicles driving among
// them, on the simulation alone and through the components of a World. Heap allocations per
// step are counted in steady state (the step should make none).
#include <benchmark/benchmark.h>

#include "heap_allocation_counter.h"
#include "world_body_field.h"

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/backend/physics_scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace {

using namespace platform;

constexpr float kDt = 0.02f;

void buildScene(PhysicsScene& scene) {
  scene.createCollider(ColliderShape::box({400, 2, 400}), {{0, -1, 0}, {}});
  // 200 bodies: boxes and balls on a grid, dropped from a little height.
  for (int i = 0; i < 200; ++i) {
    float x = static_cast<float>(i % 20) * 3 - 30, z = static_cast<float>(i / 20) * 3 + 20;
    PhysicsPose pose{{x, 1.0f + static_cast<float>(i % 3), z}, {}};
    PhysicsBody& b = scene.createBody(pose, 10);
    ColliderShape shape = i % 2 ? ColliderShape::box({1, 1, 1}) : ColliderShape::sphere(0.5f);
    scene.attachCollider(scene.createCollider(shape, pose), &b, {});
  }
  for (int v = 0; v < 4; ++v) {
    PhysicsPose pose{{static_cast<float>(v) * 8 - 12, 1.2f, -20}, {}};
    PhysicsBody& car = scene.createBody(pose, 1200);
    scene.attachCollider(scene.createCollider(ColliderShape::box({1.8f, 0.6f, 4}), pose), &car, {});
    car.setCenterOfMass({0, -0.2f, 0});
    WheelSettings w;
    w.radius = 0.35f;
    for (float x : {-0.8f, 0.8f})
      for (float z : {-1.4f, 1.4f}) {
        w.center = {x, -0.2f, z};
        scene.createWheel(car, w).motorTorque = 150;
      }
  }
}

void BM_PhysicsSceneStep(benchmark::State& state) {
  PhysicsScene scene;
  buildScene(scene);
  for (int i = 0; i < 100; ++i) scene.step(kDt);  // settle; pair buffers reach their size
  long before = bench::heapAllocations();
  long steps = 0;
  for (auto _ : state) {
    scene.step(kDt);
    ++steps;
  }
  state.counters["allocs_per_step"] = static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(steps);
  state.counters["events"] = static_cast<double>(scene.events().size());
}
BENCHMARK(BM_PhysicsSceneStep)->Unit(benchmark::kMicrosecond);

void BM_WorldPhysicsStep(benchmark::State& state) {
  WorldOptions o;
  o.readBuildList = false;
  o.frameTime = kDt;
  World world(o);
  bench::addGroundAndBodies(world, 400);
  for (int v = 0; v < 4; ++v) {
    GameObject& car = world.createObject("Car");
    car.transform().setPosition({static_cast<float>(v) * 8 - 12, 1.2f, -20});
    car.addComponent<BoxCollider>().size = {1.8f, 0.6f, 4};
    car.addComponent<Rigidbody>().mass = 1200;
    for (float x : {-0.8f, 0.8f})
      for (float z : {-1.4f, 1.4f}) {
        GameObject& w = world.createObject("Wheel", &car);
        w.transform().setLocalPosition({x, -0.2f, z});
        auto& wc = w.addComponent<WheelCollider>();
        wc.radius = 0.35f;
        wc.motorTorque = 150;
      }
  }
  world.runFrames(100);
  Physics& physics = world.system<Physics>();
  long before = bench::heapAllocations();
  long steps = 0;
  for (auto _ : state) {
    physics.fixedStep(kDt);
    ++steps;
  }
  state.counters["allocs_per_step"] = static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_WorldPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
