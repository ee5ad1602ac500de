// BENCH_MODULES: platform_prefs platform_core
// Durable save() of a store with 100 keys (ints, floats and strings), one value changed per save.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/prefs/prefs.h"

namespace {

void prefsSave100Keys(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so from here on folder holds the real directory name
  // used below.
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot create a temp folder");
    return;
  }
  platform::Prefs prefs(folder + "/prefs.txt");
  // The remainder of i by 3 picks the type: 34 ints (0, 3, ... 99), 33 floats and 33 strings.
  for (int i = 0; i < 100; ++i) {
    const std::string key = "Key_Level" + std::to_string(i);
    if (i % 3 == 0) prefs.setInt(key, i * 7);
    if (i % 3 == 1) prefs.setFloat(key, static_cast<float>(i) * 0.25f);
    if (i % 3 == 2) prefs.setString(key, "value \"" + std::to_string(i) + "\"\nwith a newline");
  }
  int counter = 0;
  for (auto _ : state) {
    // Key_Level0 is already an int holding 0; counting up from 1 makes each save differ from the
    // last.
    prefs.setInt("Key_Level0", ++counter);
    if (!prefs.save()) {
      state.SkipWithError("save failed");
      // Leaves the loop rather than returning, so the folder is still removed.
      break;
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(prefsSave100Keys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
