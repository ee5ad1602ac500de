#pragma once
// How a World is made: its assets and data folders, settings and clock.
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

struct WorldOptions {
  std::string assetsDir = "assets";                    // scenes, prefabs, build.json, input.json, ...
  std::string dataDir;                                 // persistent data folder; empty: nothing is written
  nlohmann::json settings = nlohmann::json::object();  // platform, network, sandbox ads, ...
  bool realClock = false;                              // the window; otherwise the simulated clock
  double frameTime = 1.0 / 60.0;                       // simulated frame time
  bool readBuildList = true;                           // read assets/build.json when it exists
};

}  // namespace platform
