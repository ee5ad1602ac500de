#pragma once
// The scenario setup keys and steps of the start-up chain and the house ads:
//   setup  "config_server": {"files": {URLPATH: TEXT or {"file": PATH}}, "encrypt": [URLPATH...],
//                            "status": {URLPATH: N}, "delay": {URLPATH: S}, "stall": [URLPATH...],
//                            "root": PATH}
//            a loopback server for this run on a free port ("delay" in game seconds; "stall":
//            headers and half the body, then nothing; "root": a folder served beside the files);
//            "{server}" in every text of the setup becomes its base URL
//          "streaming_assets": {NAME: TEXT or {"file": PATH}, "encrypt": [NAME...]}
//            files laid over a copy of the streaming-assets folder for this run
//          "data_files": {NAME: TEXT or {"file": PATH}}   files in the persistent data folder
//          "game_id": TEXT                                the loading scene's "GameId" text
//   steps  {"expect_file": NAME, "exists": BOOL}
//          {"expect_requests": {"path": URLPATH, "count" | "at_least" | "at_most": N}}
//          {"expect_log_order": [TEXT...]}   these log lines, in this order (others between them)
// A {"file": PATH} is relative to the scenario file's folder; listed files are encrypted with
// the build's pass phrase.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class World;
}
namespace configserver {
class ConfigServer;
}

namespace app {

class ScenarioServerSteps {
 public:
  ScenarioServerSteps();
  ~ScenarioServerSteps();

  static bool isSetupKey(const std::string& key);
  // Before the World exists: starts the server, lays the files, replaces "{server}" in `setup`
  // and points the run's settings at the laid streaming-assets folder. An error text, or empty.
  std::string prepare(nlohmann::json& setup, const std::string& scenarioFile, const std::string& assetsDir,
                      const std::string& dataDir);
  // Once the World exists: the "GameId" text, and the server's clock in game time.
  void attach(platform::World& world);
  // An expectation of this file: none when `key` is not one; else empty when it holds, or what
  // was seen.
  std::optional<std::string> check(platform::World& world, const std::string& key, const nlohmann::json& expectation);

 private:
  std::unique_ptr<configserver::ConfigServer> server_;
  std::string streamingCopy_;  // removed with this object
  std::optional<std::string> gameId_;
};

}  // namespace app
