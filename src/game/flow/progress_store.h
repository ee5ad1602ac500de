#pragma once
// The game-progress keys of the preferences store and the rules every screen applies to them.
#include <string>
#include <string_view>

namespace platform {
class Prefs;
}

namespace game {

struct ProgressStore {
  // Reads `key`; a value below `lo` (a missing key reads 0) is rewritten as `lo`, one above
  // `hi` as `hi`. Returns the value in range.
  static int clampKey(platform::Prefs& prefs, std::string_view key, int lo, int hi);
  // The per-level constants ("CarCount_Level1".."CarCount_Level15", "LiftCount_Level1"..
  // "LiftCount_Level15") and "patterncounter" = 2, then a save.
  static void writeLevelConstants(platform::Prefs& prefs);
  // "CarCount_Level" + 12 -> "CarCount_Level12".
  static std::string levelKey(std::string_view prefix, int level);
};

}  // namespace game
