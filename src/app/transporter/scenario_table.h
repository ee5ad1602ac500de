#pragma once
// The scenario language as one table: every setup key, step and expectation a scenario may use,
// each a named handler with how it is written and a one-line description.
// `transporter --scenario-help` prints the table.
//
// A handler lives in any source file of the game program and registers itself at start-up:
//
//   const app::ScenarioRegistration<app::ScenarioStep> clockSteps{
//       {.key = "frames",
//        .form = R"({"frames": N})",
//        .description = "advance N frames",
//        .run = [](app::ScenarioRun& run, const nlohmann::json&, const nlohmann::json& n) {
//          run.advanceFrames(n.get<int64_t>());
//        }},
//   };
//
// A handler reports a failed step by throwing ScenarioFailure (any other exception fails the
// step with its message too); an expectation returns what it saw instead, empty when it holds.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class ScenarioRun;

struct ScenarioFailure {
  std::string what;
};

// A key of "setup", applied at one of three moments of a run's start.
struct ScenarioSetupKey {
  enum class Stage {
    BeforeWorld,  // shapes the World's options (ScenarioRun::worldOptions())
    World,        // the World exists, no scene is loaded yet
    Scene,        // loads the first scene, after every other key
  };
  std::string key;
  std::string form;
  std::string description;
  Stage stage = Stage::World;
  std::function<void(ScenarioRun&, const nlohmann::json& value)> apply;
  // Runs at the key's moment when the setup does not name it (optional).
  std::function<void(ScenarioRun&)> whenAbsent = nullptr;
};

// One entry of "steps": {KEY: VALUE, MODIFIER: ...}.
struct ScenarioStep {
  std::string key;
  std::string form;
  std::string description;
  std::vector<std::string> modifiers = {};  // keys that may stand beside KEY ("within", "state")
  std::function<void(ScenarioRun&, const nlohmann::json& step, const nlohmann::json& value)> run;
};

// An expectation: a step of its own, or the condition of "until". Its key starts with "expect_".
struct ScenarioExpectation {
  std::string key;
  std::string form;
  std::string description;
  std::vector<std::string> modifiers = {};
  // Empty when the expectation holds, otherwise what the run saw.
  std::function<std::string(ScenarioRun&, const nlohmann::json& expectation, const nlohmann::json& value)> check;
};

class ScenarioTable {
 public:
  static ScenarioTable& instance();

  void add(ScenarioSetupKey entry);
  void add(ScenarioStep entry);
  void add(ScenarioExpectation entry);

  const ScenarioSetupKey* setupKey(std::string_view key) const;
  const ScenarioStep* step(std::string_view key) const;
  const ScenarioExpectation* expectation(std::string_view key) const;
  bool isModifier(std::string_view key) const;

  const std::vector<ScenarioSetupKey>& setupKeys() const { return setupKeys_; }
  // The table as `--scenario-help` prints it: setup keys, steps, expectations, each by key.
  std::string help() const;

 private:
  std::vector<ScenarioSetupKey> setupKeys_;
  std::vector<ScenarioStep> steps_;
  std::vector<ScenarioExpectation> expectations_;
  std::vector<std::string> modifiers_;
};

// Adds its entries to the table when the program starts (a namespace-scope constant).
template <class Entry>
struct ScenarioRegistration {
  ScenarioRegistration(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) ScenarioTable::instance().add(e);
  }
};

// The key that names a step or an expectation ("click", "expect_text"), beside its modifiers
// ("within", "equals", "value", "state"); empty when there is none or more than one.
std::string stepKind(const nlohmann::json& step);

// A value as failure messages show it: a text in quotes, anything else as JSON.
std::string describeValue(const nlohmann::json& value);

}  // namespace app
