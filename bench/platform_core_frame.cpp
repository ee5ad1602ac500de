// BENCH_MODULES: platform_core
// One frame of the player loop over 10 000 updating components, the cost of resuming a waiting
// routine, and the heap allocations a steady-state frame makes (reported as a counter).
#include <benchmark/benchmark.h>

#include "heap_allocation_counter.h"

#include "platform/core/world.h"

namespace {

struct Spinner : platform::Component {
  float angle = 0;
  void update() override { angle += 1.0f; }
};

struct Waiter : platform::Component {
  long resumes = 0;
  platform::Routine loop() {
    for (;;) {
      co_await platform::nextFrame();
      ++resumes;
    }
  }
};

}  // namespace

static void FrameWith10000UpdatingComponents(benchmark::State& state) {
  platform::World world;
  for (int i = 0; i < 100; ++i) {
    auto& parent = world.createObject("Group" + std::to_string(i));
    for (int j = 0; j < 100; ++j) world.createObject("Spinner", &parent).addComponent<Spinner>();
  }
  world.runFrames(3);  // start() and list compaction happen in the first frames
  long before = bench::heapAllocations();
  for (auto _ : state) world.frame();
  state.counters["allocations_per_frame"] = benchmark::Counter(static_cast<double>(bench::heapAllocations() - before) /
                                                               static_cast<double>(state.iterations()));
}
BENCHMARK(FrameWith10000UpdatingComponents)->Unit(benchmark::kMicrosecond);

static void ResumeWaitingRoutine(benchmark::State& state) {
  platform::World world;
  const int n = static_cast<int>(state.range(0));
  auto& w = world.createObject("Waiters").addComponent<Waiter>();
  for (int i = 0; i < n; ++i) w.startRoutine(w.loop());
  world.runFrames(3);
  long before = bench::heapAllocations();
  for (auto _ : state) world.frame();
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["allocations_per_frame"] = benchmark::Counter(static_cast<double>(bench::heapAllocations() - before) /
                                                               static_cast<double>(state.iterations()));
}
BENCHMARK(ResumeWaitingRoutine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
