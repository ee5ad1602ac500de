#pragma once
// Plays a scripted scenario (tests/scenarios/*.json) against a fresh World and checks it.
//   {"name": ..., "setup": {"prefs", "settings", "config", "scene", "assets"}, "steps": [...]}
// Each step is an object with one key (the table of scenario_table.h, `transporter
// --scenario-help`); a failed step stops the run.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class World;
class GameObject;
}  // namespace platform

namespace app {

struct ScenarioOptions {
  std::string assetsDir = "assets";
  std::string dataDir;  // empty: a fresh temporary folder, removed afterwards
  bool trace = false;
  // Called with the run's World once it is prepared, and again just before it ends (the window
  // front end attaches itself here and takes its screenshot).
  std::function<void(platform::World&)> worldReady;
  std::function<void(platform::World&)> worldEnding;
};

struct ScenarioResult {
  bool passed = false;
  std::string name;
  int failedStep = -1;
  std::string failure;  // the failed step, its index and what it saw
  double gameSeconds = 0;
  double wallSeconds = 0;
  int64_t frames = 0;
};

class ScenarioRunner {
 public:
  explicit ScenarioRunner(ScenarioOptions options) : options_(std::move(options)) {}
  ScenarioResult runFile(const std::string& path);
  ScenarioResult run(const nlohmann::json& scenario, const std::string& file);

 private:
  ScenarioOptions options_;
};

// Compares a value the run saw with the expected one: numbers within `tolerance`, lists item by item.
bool jsonMatches(const nlohmann::json& seen, const nlohmann::json& expected, double tolerance);

}  // namespace app
