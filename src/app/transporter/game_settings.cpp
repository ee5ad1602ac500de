/*
 * Settles the asset and data folders once, reports failure through the error field, and copies
 * both into the options a world is built from.
 */
#include "app/transporter/game_settings.h"

#include "platform/core/data_paths.h"
#include "platform/core/world_options.h"

#include <filesystem>

namespace app {

namespace fs = std::filesystem;

GameSettings GameSettings::find(const std::string& assets, const std::string& data) {
  GameSettings s;
  if (!assets.empty()) {
    s.assetsDir = assets;
  } else if (fs::exists("assets/build.json")) {
    s.assetsDir = "assets";
  } else {
#ifdef TRANSPORTER_SOURCE_DIR
    s.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
#endif
  }
  // Catches a given folder without build.json as well as no folder at all. The early return leaves
  // dataDir empty, so callers test error first.
  if (s.assetsDir.empty() || !fs::exists(fs::path(s.assetsDir) / "build.json")) {
    s.error = "no assets folder with build.json found (use --assets DIR)";
    return s;
  }
  s.dataDir = data.empty() ? platform::DataPaths::defaultPersistentDataPath() : data;
  return s;
}

platform::WorldOptions GameSettings::worldOptions() const {
  platform::WorldOptions o;
  o.assetsDir = assetsDir;
  o.dataDir = dataDir;
  return o;
}

}  // namespace app
