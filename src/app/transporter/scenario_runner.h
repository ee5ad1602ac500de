#pragma once
// Plays a scripted scenario (tests/scenarios/*.json) against a fresh World and checks it.
//   {"name": ..., "setup": {"prefs", "settings", "config", "scene", "assets"}, "steps": [...],
//    "autoplay": {"scene": ..., "level": N}}   (optional: the mission whose success panel it reaches)
// Each step is an object with one key (the table of scenario_table.h, `transporter
// --scenario-help`); a failed step stops the run.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/transporter/gameplay_level.h"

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

// A scenario's "autoplay": {"scene": NAME, "level": N} (the mission it plays to its success
// panel, which the run then checks was shown); none when it declares none. Throws
// std::invalid_argument when the declaration is malformed.
std::optional<GameplayLevel> declaredAutoplay(const nlohmann::json& scenario);

// Compares a value the run saw with the expected one: numbers within `tolerance`, lists item by item.
bool jsonMatches(const nlohmann::json& seen, const nlohmann::json& expected, double tolerance);

}  // namespace app
