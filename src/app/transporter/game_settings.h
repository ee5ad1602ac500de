#pragma once
// Where the game finds its assets and keeps its persistent data.
#include <string>

#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace app {

struct GameSettings {
  std::string assetsDir;
  std::string dataDir;
  std::string error;

  // assets: the --assets option, else ./assets, else the source tree's assets (a development
  // build run from its build folder). data: --data, else TRANSPORTER_DATA_DIR, else
  // $XDG_DATA_HOME/transporter or ~/.local/share/transporter.
  static GameSettings find(const std::string& assets, const std::string& data);
  platform::WorldOptions worldOptions() const;
};

}  // namespace app
