/*
 * Plays one scenario from start to finish and turns whatever happens into a ScenarioResult. The
 * setup handlers listed in ScenarioTable run in stages around the making of the World, then the
 * steps run in order through ScenarioRun. Inside the run a handler reports trouble by throwing,
 * and the two catch blocks turn that into the failure text. The World is ended and the ScenarioRun
 * destroyed before a temporary data folder is removed, because both may still use it until then.
 */
#include "app/transporter/scenario_runner.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/transporter/gameplay_level.h"
#include "app/transporter/scenario_hooks.h"
#include "app/transporter/scenario_run.h"
#include "app/transporter/scenario_table.h"
#include "platform/core/scene_error.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"

namespace app {

using nlohmann::json;
using platform::World;

namespace {

// Keeps failure texts to one readable line: a dump over 160 bytes is cut to 157 plus "...", so the
// result is again 160 at most.
std::string shortJson(const json& j) {
  std::string s = j.dump();
  return s.size() > 160 ? s.substr(0, 157) + "..." : s;
}

// A fresh folder for the run's persistent data.
std::string makeTempDir() {
  // mkdtemp replaces the six X characters in place, so it needs this writable string. An empty
  // result means that no folder could be made.
  std::string tmpl = (std::filesystem::temp_directory_path() / "transporter-scenario-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return {};
  return tmpl;
}

}  // namespace

std::optional<GameplayLevel> declaredAutoplay(const json& scenario) {
  if (!scenario.is_object() || !scenario.contains("autoplay")) return std::nullopt;
  // An absent "autoplay" gives nullopt, but a malformed one throws. Without "level" the level is
  // 0.
  const json& a = scenario["autoplay"];
  if (!a.is_object() || !a.contains("scene") || !a["scene"].is_string() ||
      (a.contains("level") && !a["level"].is_number_integer()))
    throw std::invalid_argument("\"autoplay\" is {\"scene\": NAME, \"level\": N}");
  return GameplayLevel{a["scene"].get<std::string>(), a.value("level", 0)};
}

// The tolerance reaches numbers inside nested lists but not inside objects, which fall through to
// exact equality. With tolerance 0.1, [1.0] matches [1.05], while {"x": 1.0} does not match {"x":
// 1.05}.
bool jsonMatches(const json& seen, const json& expected, double tolerance) {
  if (expected.is_number() && seen.is_number())
    return std::fabs(seen.get<double>() - expected.get<double>()) <= tolerance;
  if (expected.is_array() && seen.is_array()) {
    if (expected.size() != seen.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i)
      if (!jsonMatches(seen[i], expected[i], tolerance)) return false;
    return true;
  }
  // An expected true or false also matches an integer 1 or 0, but 2 does not count as true.
  if (expected.is_boolean() && seen.is_number_integer()) return seen.get<int64_t>() == (expected.get<bool>() ? 1 : 0);
  return seen == expected;
}

ScenarioResult ScenarioRunner::runFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ScenarioResult r;
    r.name = path;
    r.failure = path + ": cannot read the file";
    return r;
  }
  std::ostringstream s;
  s << in.rdbuf();
  try {
    return run(platform::SceneLoader::parseJson(s.str(), path), path);
  } catch (const platform::SceneError& e) {
    ScenarioResult r;
    r.name = path;
    r.failure = e.what();
    return r;
  }
}

ScenarioResult ScenarioRunner::run(const json& scenario, const std::string& file) {
  ScenarioResult result;
  // Not scenario.value(): it raises on a document that is not an object or a name that is not
  // a text, which the checks below report as a failed setup.
  result.name = file;
  if (scenario.is_object() && scenario.contains("name") && scenario["name"].is_string()) {
    result.name = scenario["name"].get<std::string>();
  }
  auto wallStart = std::chrono::steady_clock::now();
  // Only a folder made here is removed at the end; one named in the options is left in place.
  bool ownData = options_.dataDir.empty();
  std::string dataDir = ownData ? makeTempDir() : options_.dataDir;

  {
    // This inner scope makes the run's destructor, and with it the state kept by handlers, finish
    // before the folder is removed.
    ScenarioRun run(options_, file, dataDir);
    const ScenarioTable& table = ScenarioTable::instance();
    using Stage = ScenarioSetupKey::Stage;
    // Stays -1 until the first step starts, which is how the failure text tells setup from steps.
    int index = -1;
    json current;
    try {
      if (!scenario.is_object()) throw ScenarioFailure{"a scenario is an object with \"steps\""};
      for (auto& [key, value] : scenario.items())
        if (key != "name" && key != "setup" && key != "steps" && key != "comment" && key != "autoplay")
          throw ScenarioFailure{"unknown key '" + key + "'"};
      json setupJson = scenario.value("setup", json::object());
      auto applyAbsent = [&](Stage stage) {
        for (const ScenarioSetupKey& k : table.setupKeys())
          if (k.stage == stage && k.whenAbsent && !setupJson.contains(k.key)) k.whenAbsent(run);
      };
      // Table order decides here, not the order in the scenario, and a key's default runs at its
      // own place in that order. These keys must come before makeWorld because they change the
      // options the World is made with.
      for (const ScenarioSetupKey& k : table.setupKeys()) {
        if (k.stage != Stage::BeforeWorld) continue;
        if (setupJson.contains(k.key)) k.apply(run, setupJson[k.key]);
        else if (k.whenAbsent) k.whenAbsent(run);
      }
      std::optional<GameplayLevel> autoplay = declaredAutoplay(scenario);
      run.makeWorld();
      World& world = run.world();
      if (autoplay) world.system<SuccessWatch>();
      if (options_.trace) world.log().addSink(std::make_unique<platform::StreamLogSink>(stderr, true));
      world.log().capture();
      ScenarioHooks::installWorld(world);
      if (options_.worldReady) options_.worldReady(world);
      // World keys run in the order the JSON object yields them. This pass also meets the keys of
      // the other stages, so an unknown name is refused here whatever its stage.
      for (auto& [key, value] : setupJson.items()) {
        const ScenarioSetupKey* k = table.setupKey(key);
        if (!k) throw ScenarioFailure{"unknown setup key '" + key + "'"};
        if (k->stage == Stage::World) k->apply(run, value);
      }
      // Defaults for both stages go before the given Scene keys, so a Scene key finds everything
      // else already set up.
      applyAbsent(Stage::World);
      applyAbsent(Stage::Scene);
      for (const ScenarioSetupKey& k : table.setupKeys())
        if (k.stage == Stage::Scene && setupJson.contains(k.key)) k.apply(run, setupJson[k.key]);
      if (!scenario.contains("steps") || !scenario["steps"].is_array())
        throw ScenarioFailure{"\"steps\" must be a list"};
      for (auto& s : scenario["steps"]) {
        ++index;
        current = s;
        run.runStep(s);
        // A quit leaves out the remaining steps without failing the run; the autoplay check below
        // still applies.
        if (world.quitRequested()) break;
      }
      if (autoplay && !world.system<SuccessWatch>().won().count(*autoplay))
        throw ScenarioFailure{"autoplay: the success panel of " + autoplay->describe() + " was never shown"};
      result.passed = true;
    } catch (const ScenarioFailure& f) {
      result.failedStep = index;
      // The autoplay check fails after the last step, while index still points at that step. The
      // prefix keeps the text from blaming it.
      const bool afterSteps = f.what.rfind("autoplay:", 0) == 0;
      result.failure = afterSteps   ? f.what
                       : index >= 0 ? "step " + std::to_string(index) + " " + shortJson(current) + " failed: " + f.what
                                    : "setup failed: " + f.what;
    } catch (const std::exception& e) {
      result.failedStep = index;
      result.failure = "step " + std::to_string(index) + " " + shortJson(current) + " failed: " + e.what();
    }
    // Also called after a failure, while the World still exists; the times below must likewise be
    // read before endWorld.
    if (run.hasWorld() && options_.worldEnding) options_.worldEnding(run.world());
    if (run.hasWorld()) {
      result.gameSeconds = run.world().time().unscaledTime();
      result.frames = run.world().time().frameCount();
    }
    run.endWorld();
  }
  if (ownData && !dataDir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}

}  // namespace app
