// Scenario files with arbitrary contents, played by the scenario runner against the game's own
// assets or the engine samples. Waits are cut short (at most a few frames or a tenth of a second
// each), so that every input plays quickly; "assets" can only choose between those two folders.
// Properties: playing never raises; a run passes exactly when it reports no failed step, and a
// failed run says which step failed and why.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/transporter/scenario_runner.h"
#include "fuzz_check.h"
#include "platform/core/world.h"

using nlohmann::json;

namespace {

void shorten(json& j) {
  if (j.is_object()) {
    for (auto& [key, value] : j.items()) {
      if (value.is_number() && (key == "frames" || key == "fixed_steps")) value = std::min(value.get<double>(), 3.0);
      else if (value.is_number() && (key == "seconds" || key == "within")) value = std::min(value.get<double>(), 0.1);
      else shorten(value);
    }
    if (j.contains("assets")) {
      bool samples = j["assets"].is_string() && j["assets"].get<std::string>().find("samples") != std::string::npos;
      j["assets"] = std::string(TRANSPORTER_SOURCE_DIR) + (samples ? "/assets/samples" : "/assets");
    }
  } else if (j.is_array()) {
    for (auto& v : j) shorten(v);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  json scenario = json::parse(data, data + size, nullptr, false);
  if (scenario.is_discarded()) return 0;  // the file reader reports text that is not JSON
  shorten(scenario);
  app::ScenarioOptions options;
  options.assetsDir = TRANSPORTER_SOURCE_DIR "/assets";
  app::ScenarioRunner runner(options);
  app::ScenarioResult result = FUZZ_NO_THROW("ScenarioRunner::run", runner.run(scenario, "fuzz.json"));
  FUZZ_CHECK(result.passed == result.failure.empty(), "pass and failure text disagree");
  if (!result.passed) FUZZ_CHECK(result.failure.find("failed") != std::string::npos, "a failure that does not say so");
  return 0;
}
