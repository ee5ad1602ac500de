// The progress keys: clamping as the screens apply it and the constants the main menu writes.
#include <gtest/gtest.h>

#include "game/flow/progress_store.h"
#include "game_fixture.h"
#include "platform/prefs/prefs.h"

// Checks that clampKey returns and stores a count within its range, creating a missing key, and
// that the main menu rewrites its per-level constants on entry. The clamp rows need just a bare
// Prefs, new for each row so that no key carries over, while the menu test loads the real scene.
TEST(ProgressStore, ClampsIntoRangeAndWritesBackOnlyWhatWasOutside) {
  struct Case {
    const char* name;
    bool present;
    int stored, lo, hi, expected;
  };
  const Case cases[] = {
      {"missing key reads 0 and becomes the low end", false, 0, 1, 5, 1},
      {"negative", true, -3, 1, 5, 1},
      {"zero", true, 0, 1, 2, 1},
      {"inside", true, 3, 1, 5, 3},
      {"upper end", true, 20, 1, 20, 20},
      {"above", true, 9, 1, 5, 5},
  };
  for (const Case& c : cases) {
    platform::Prefs prefs;
    if (c.present) prefs.setInt("LevelOpen", c.stored);
    EXPECT_EQ(game::ProgressStore::clampKey(prefs, "LevelOpen", c.lo, c.hi), c.expected) << c.name;
    EXPECT_EQ(prefs.getInt("LevelOpen"), c.expected) << c.name;
    EXPECT_TRUE(prefs.hasKey("LevelOpen")) << c.name;
  }
}

class MainMenuProgress : public GameFixture {};

TEST_F(MainMenuProgress, EveryVisitWritesTheLevelConstants) {
  // Both keys start with wrong values, so the loop proves an overwrite: level 7 reads firstCar[6],
  // which is 2, in place of 99.
  open("MainMenu", {{"CarCount_Level7", 99}, {"patterncounter", 7}});
  const int firstCar[15] = {0, 2, 4, 6, 8, 0, 2, 4, 6, 8, 0, 2, 4, 6, 8};
  const int firstLift[15] = {0, 2, 1, 0, 2, 0, 2, 1, 0, 2, 0, 2, 1, 0, 2};
  for (int level = 1; level <= 15; ++level) {
    EXPECT_EQ(pref(("CarCount_Level" + std::to_string(level)).c_str()), firstCar[level - 1]) << level;
    EXPECT_EQ(pref(("LiftCount_Level" + std::to_string(level)).c_str()), firstLift[level - 1]) << level;
  }
  EXPECT_EQ(pref("patterncounter"), 2);
  // The constants must also have been saved, not merely set.
  EXPECT_FALSE(world().prefs().hasUnsavedChanges());
}
