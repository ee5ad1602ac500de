#pragma once
// Plays a scripted scenario (tests/scenarios/*.json) against a fresh World and checks it.
//   {"name": ..., "setup": {"prefs", "settings", "config", "scene", "assets"}, "steps": [...]}
// Each step is an object with one key (see the README); a failed step stops the run.
#include <functional>
#include <memory>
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

class ScenarioServerSteps;

class ScenarioRunner {
 public:
  explicit ScenarioRunner(ScenarioOptions options);
  ~ScenarioRunner();
  ScenarioResult runFile(const std::string& path);
  ScenarioResult run(const nlohmann::json& scenario, const std::string& file);

 private:
  struct Failure {
    std::string what;
  };
  void setup(const nlohmann::json& setup, const std::string& file);
  void step(const nlohmann::json& step);
  // An expectation: empty when it holds, otherwise what was seen.
  std::string check(const nlohmann::json& expectation);
  platform::GameObject* resolvePath(const std::string& path, bool required = true);
  nlohmann::json readField(const std::string& type, const std::string& dottedField);
  void advanceFrames(int64_t n);

  ScenarioOptions options_;
  std::unique_ptr<platform::World> world_;
  std::unique_ptr<ScenarioServerSteps> serverSteps_;  // the run's configuration server and files
};

// The key that names a step or an expectation ("click", "expect_text"), beside its modifiers
// ("within", "equals", "value", "state"); empty when there is none or more than one.
std::string stepKind(const nlohmann::json& step);

// Compares a value the run saw with the expected one: numbers within `tolerance`, lists item by item.
bool jsonMatches(const nlohmann::json& seen, const nlohmann::json& expected, double tolerance);

}  // namespace app
