// The setup keys of the scenario language: the World's options, preferences, configuration
// fields and the first scene.
#include "app/transporter/scenario_hooks.h"
#include "app/transporter/scenario_run.h"
#include "app/transporter/scenario_table.h"

namespace app {

using nlohmann::json;
using Stage = ScenarioSetupKey::Stage;

namespace {

// Each entry's stage says when its apply runs: assets and settings shape the options before the
// World is built, prefs and config need a World, and scene comes last.
const ScenarioRegistration<ScenarioSetupKey> setupKeys{
    {.key = "assets",
     .form = R"("assets": DIR)",
     .description = "another assets folder for this run (as the engine samples use)",
     .stage = Stage::BeforeWorld,
     .apply = [](ScenarioRun& run, const json& v) { run.worldOptions().assetsDir = v.get<std::string>(); }},
    {.key = "settings",
     .form = R"("settings": {...})",
     .description = "the World's settings (platform, network, sandbox ads, ...)",
     .stage = Stage::BeforeWorld,
     .apply =
         [](ScenarioRun& run, const json& v) {
           // Merged: other BeforeWorld keys may have added settings of their own.
           if (!v.is_object()) throw ScenarioFailure{"setup.settings: an object"};
           // Assignment is key by key: a setting already present is overwritten, and a nested
           // object is replaced whole, not merged. A null settings value turns into an object at
           // the first key.
           for (auto& [k, value] : v.items()) run.worldOptions().settings[k] = value;
         }},
    {.key = "prefs",
     .form = R"("prefs": {KEY: VALUE})",
     .description = "preferences stored before the first scene (integers, numbers, texts)",
     .stage = Stage::World,
     .apply =
         [](ScenarioRun& run, const json& value) {
           auto& prefs = run.world().prefs();
           for (auto& [k, v] : value.items()) {
             // The integer test has to come first, because is_number() is true for integers too.
             // So 3 is stored as an integer and 3.0 as a float; a boolean, null, list or object
             // fails the setup.
             if (v.is_number_integer()) prefs.setInt(k, v.get<int>());
             else if (v.is_number()) prefs.setFloat(k, v.get<float>());
             else if (v.is_string()) prefs.setString(k, v.get<std::string>());
             else throw ScenarioFailure{"setup.prefs." + k + ": a preference is an integer, a number or a text"};
           }
           prefs.save();
         }},
    {.key = "config",
     .form = R"("config": {"Class.Field": VALUE})",
     .description = "configuration-store fields by dotted name",
     .stage = Stage::World,
     .apply =
         [](ScenarioRun& run, const json& value) {
           for (auto& [k, v] : value.items()) {
             // An empty text means the field was set. The failure carries the dotted name, so the
             // message points at the entry to correct.
             std::string error = ScenarioHooks::setConfig(run.world(), k, v);
             if (!error.empty()) throw ScenarioFailure{"setup.config." + k + ": " + error};
           }
         }},
    {.key = "scene",
     .form = R"("scene": NAME_OR_INDEX)",
     .description = "the first scene, by name or build index, loaded after every other setup key",
     .stage = Stage::Scene,
     .apply =
         [](ScenarioRun& run, const json& scene) {
           platform::World& world = run.world();
           // Only a JSON integer is taken as a build index: 2 is an index, while "2" is a scene
           // name. Any other type makes get<std::string>() throw.
           bool ok = scene.is_number_integer() ? world.loadSceneNow(scene.get<int>())
                                               : world.loadSceneNow(scene.get<std::string>());
           if (!ok) {
             // The last captured log line serves as the reason. The capture can be empty, and
             // back() on an empty list is undefined, hence the test.
             auto& lines = world.log().capture().lines();
             throw ScenarioFailure{"cannot load the first scene" +
                                   (lines.empty() ? std::string() : ": " + lines.back())};
           }
         }},
};

}  // namespace

}  // namespace app
