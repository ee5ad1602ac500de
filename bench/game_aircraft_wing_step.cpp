// BENCH_MODULES: game_aircraft
// BENCH_LIBS: PkgConfig::BULLET
// One physics step of the cargo plane's whole wing model: every wing and section of the plane
// prefab, with its ground-effect probes, on its Bullet body over the ground. Heap allocations
// per step (operator new and Bullet's allocator) are reported as a counter.
#include <benchmark/benchmark.h>

#include "heap_allocation_counter.h"

#include <cstdlib>

#include <btBulletDynamicsCommon.h>

#include "game/aircraft/flight/wing.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/physics/backend/physics_body.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

void* countedBulletAlloc(size_t n) {
  bench::countHeapAllocation();
  return std::malloc(n);
}
void bulletFree(void* p) { std::free(p); }

}  // namespace

static void BM_WingModelStep(benchmark::State& state) {
  btAlignedAllocSetCustom(countedBulletAlloc, bulletFree);
  platform::WorldOptions options;
  options.assetsDir = TRANSPORTER_SOURCE_DIR "/assets";
  options.readBuildList = false;
  options.frameTime = 0.02;
  platform::World world(options);
  platform::GameObject& ground = world.createObject("Ground");
  ground.transform().setLocalScale({400, 1, 600});
  ground.addComponent<platform::MeshCollider>().primitive = "plane";
  platform::GameObject& plane = world.instantiate(platform::PrefabRef{"cargo_plane"}, {0, 3, 0}, {});
  auto* rb = plane.getComponent<platform::Rigidbody>();
  rb->useGravity = false;
  world.runFrames(2);
  rb->setVelocity({0, -2, 45});
  auto wings = plane.getComponentsInChildren<game::Wing>();
  platform::PhysicsBody& body = *rb->body();
  int sections = 0;
  for (auto* w : wings) sections += w->SectionCount;

  // Argument 0: the same step with the ground probes left out, to show their share.
  if (state.range(0) == 0)
    for (auto* w : wings) w->AttachedGroundEffect = nullptr;
  for (int i = 0; i < 10; ++i)  // warm the ray-test stacks
    for (auto* w : wings) w->applyForces(body);
  long before = bench::heapAllocations();
  long steps = 0;
  for (auto _ : state) {
    for (auto* w : wings) w->applyForces(body);
    body.clearForces();
    ++steps;
  }
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(bench::heapAllocations() - before) / static_cast<double>(steps));
  state.counters["wings"] = static_cast<double>(wings.size());
  state.counters["sections"] = sections;
}
BENCHMARK(BM_WingModelStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
