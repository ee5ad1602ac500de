#include "app/transporter/game_settings.h"

#include <cstdlib>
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
  if (s.assetsDir.empty() || !fs::exists(fs::path(s.assetsDir) / "build.json")) {
    s.error = "no assets folder with build.json found (use --assets DIR)";
    return s;
  }
  if (!data.empty()) {
    s.dataDir = data;
  } else if (const char* env = std::getenv("TRANSPORTER_DATA_DIR"); env && *env) {
    s.dataDir = env;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    s.dataDir = std::string(xdg) + "/transporter";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    s.dataDir = std::string(home) + "/.local/share/transporter";
  }
  return s;
}

platform::WorldOptions GameSettings::worldOptions() const {
  platform::WorldOptions o;
  o.assetsDir = assetsDir;
  o.dataDir = dataDir;
  return o;
}

}  // namespace app
