/*
 * Keeps stored progress within range and writes the per-level constants. Only writeLevelConstants
 * saves; clampKey just sets the value.
 */
#include "game/flow/progress_store.h"

#include "platform/prefs/prefs.h"

namespace game {

int ProgressStore::clampKey(platform::Prefs& prefs, std::string_view key, int lo, int hi) {
  const int stored = prefs.getInt(key);
  int value = stored < lo ? lo : (stored > hi ? hi : stored);
  // A missing key is written even when 0 is in range, so the key exists afterwards. With range 1
  // to 5, a stored 7 is rewritten as 5.
  if (value != stored || !prefs.hasKey(key)) prefs.setInt(key, value);
  return value;
}

std::string ProgressStore::levelKey(std::string_view prefix, int level) {
  return std::string(prefix) + std::to_string(level);
}

void ProgressStore::writeLevelConstants(platform::Prefs& prefs) {
  // Five levels per transporter round: the first car and the first lift of each level.
  static constexpr int kFirstCar[5] = {0, 2, 4, 6, 8};
  static constexpr int kFirstLift[5] = {0, 2, 1, 0, 2};
  for (int level = 1; level <= 15; ++level) {
    // The tables repeat every five levels: level 8 gives index 2, so car 4 and lift 1.
    prefs.setInt(levelKey("CarCount_Level", level), kFirstCar[(level - 1) % 5]);
    prefs.setInt(levelKey("LiftCount_Level", level), kFirstLift[(level - 1) % 5]);
  }
  prefs.setInt("patterncounter", 2);
  prefs.save();
}

}  // namespace game
