// The selection screens on their scenes: clamped unlock counts, level buttons and their
// destinations, the loading bar, the paged numbered levels and the mission buttons.
#include <gtest/gtest.h>

#include "game/flow/global_scripts.h"
#include "game/flow/level_selection.h"
#include "game/flow/zee_mission_selection.h"
#include "game_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

using nlohmann::json;

// Opens the selection scenes with chosen unlock counts and checks which buttons are unlocked,
// which level or mission is recorded and which scene loads. A choice is recorded at once, in the
// store or in a static, and the scene changes later: in the next frame, or after a loading bar of
// about ten seconds. Some tests click a button, while others call the screen's operation by name
// to pass an argument of their own or to pass over a locked button.
class SelectionScreens : public GameFixture {
 protected:
  // Needs both signs to agree: the button accepts presses and its lock icon is off. The icon's own
  // flag is read, so a hidden parent does not make a locked button look unlocked.
  bool unlocked(const std::string& path) {
    auto* b = world().find(path, true)->getComponent<platform::Button>();
    return b->interactable && !b->lockIcon()->activeSelf();
  }
};

TEST_F(SelectionScreens, LevelSelectionClampsItsCountAndShowsTheTextsWhenAllAreOpen) {
  struct Case {
    json prefs;
    int open;
    bool texts;
  };
  const Case cases[] = {{json::object(), 1, false},
                        {{{"LevelOpen", -3}}, 1, false},
                        {{{"LevelOpen", 4}}, 4, false},
                        {{{"LevelOpen", 9}}, 5, true}};
  for (const Case& c : cases) {
    open("LevelSelection", c.prefs);
    EXPECT_EQ(pref("LevelOpen"), c.open) << c.prefs;
    // The count never exceeds 5 after clamping, so levels 6 to 10 must stay locked in all rows.
    for (int level = 1; level <= 10; ++level)
      EXPECT_EQ(unlocked("Canvas/Scroll/Level" + std::to_string(level)), level <= c.open) << c.prefs << level;
    EXPECT_EQ(active("Canvas/Scroll/Star0"), c.texts) << c.prefs;
    // The log shows the count as stored, before clamping: 9 is logged as 9 although the key then
    // holds 5.
    EXPECT_TRUE(log().contains("Levlssss" + std::to_string(c.prefs.value("LevelOpen", 0))));
    EXPECT_FALSE(world().prefs().hasUnsavedChanges());
  }
}

TEST_F(SelectionScreens, FirstEntryWritesTheFirstLevelOnlyWhenNoneIsStored) {
  open("LevelSelection");
  EXPECT_EQ(pref("CurrentLevel"), 1);
  open("LevelSelection 1");
  EXPECT_EQ(pref("CurrentLevel"), 11);
  EXPECT_EQ(pref("LevelOpen2"), 1);
  // A level already stored is kept, even one below this screen's own first level, 11.
  open("LevelSelection 1", {{"CurrentLevel", 4}});
  EXPECT_EQ(pref("CurrentLevel"), 4);
}

TEST_F(SelectionScreens, LevelButtonRunsTheBarForTenSecondsThenLoadsFinal) {
  open("LevelSelection", {{"LevelOpen", 5}});
  click("Canvas/Scroll/Level3");
  EXPECT_EQ(pref("CurrentLevel"), 3);
  // The choice is saved before the bar starts, not when the level loads.
  EXPECT_FALSE(world().prefs().hasUnsavedChanges());
  EXPECT_EQ(*game::LevelSelection::levelLoaded, "3");
  EXPECT_FALSE(active("Canvas/Scroll"));
  EXPECT_TRUE(active("Canvas/Loading"));
  auto& percent = *world().find("Canvas/Loading/Percent", true)->getComponent<platform::Text>();
  EXPECT_EQ(percent.text, "LOADING... <size=35>0%</size>");
  world().runSeconds(5);
  EXPECT_EQ(percent.text, "LOADING... <size=35>50%</size>");
  EXPECT_EQ(sceneName(), "LevelSelection");
  // That makes 9.9 s, just short of the end; the load must then follow within another 0.3 s.
  world().runSeconds(4.9);
  EXPECT_EQ(sceneName(), "LevelSelection");
  EXPECT_TRUE(runUntilScene("Final", 0.3));
}

TEST_F(SelectionScreens, LevelDestinationsOfBothScreens) {
  struct Case {
    const char* screen;
    const char* level;
    const char* atOnce;  // loaded in the next frame, or null when the bar runs first
    const char* afterBar;
  };
  // The same level number leads elsewhere depending on the screen: 8 goes straight to The City 6
  // from the first, but through the bar to final from the second.
  const Case cases[] = {
      {"LevelSelection", "8", "The City 6", nullptr},
      {"LevelSelection 1", "12", "final", nullptr},
      {"LevelSelection 1", "8", nullptr, "final"},
  };
  for (const Case& c : cases) {
    open(c.screen);
    platform::Component* screen =
        world()
            .find("LevelScreen")
            ->getComponent(std::string(c.screen) == "LevelSelection" ? "LevelSelection" : "LevelSelection2");
    world().callOperation(*screen, "ChangeScene", {c.level});
    // Checked before a frame runs, because the level has to be stored by the time the next scene
    // starts.
    EXPECT_EQ(std::to_string(pref("CurrentLevel")), c.level) << c.screen << c.level;
    world().frame();
    if (c.atOnce) {
      EXPECT_EQ(sceneName(), c.atOnce) << c.screen << c.level;
    } else {
      EXPECT_EQ(sceneName(), c.screen);
      EXPECT_TRUE(log().contains("ye"));
      EXPECT_TRUE(runUntilScene(c.afterBar, 10.5)) << c.screen << c.level;
    }
  }
}

TEST_F(SelectionScreens, ALevelArgumentThatIsNoNumberIsReportedAndChangesNothing) {
  // A stored 2 makes an unwanted write visible; with an empty store the screen would put in 1 by
  // itself.
  open("LevelSelection", {{"CurrentLevel", 2}});
  world().callOperation(component<game::LevelSelection>(), "ChangeScene", {"seven"});
  world().frame();
  EXPECT_EQ(pref("CurrentLevel"), 2);
  EXPECT_FALSE(active("Canvas/Loading"));
  EXPECT_TRUE(logged("LevelSelection.ChangeScene(\"seven\"): not a level number"));
  EXPECT_TRUE(logged("scene 'LevelSelection': object 'LevelScreen'"));
}

TEST_F(SelectionScreens, PagedLevelsUnlockTenPerPageAndNumberFivePerPage) {
  open("ZeeMissionSelection", {{"MissionOpen", 7}});
  EXPECT_EQ(pref("MissionOpen"), 2);
  EXPECT_TRUE(unlocked("Canvas/Scroll/Page2"));
  click("Canvas/Scroll/Page2");
  EXPECT_TRUE(log().contains("Mission2"));
  ASSERT_EQ(sceneName(), "ZeeLevelSelection");
  open("ZeeLevelSelection", {{"LevelOpenSelection", 12}, {"CurrentLevel", 3}});
  game::ZeeMissionSelection::MissionSelect = 2;  // the page chosen before (a new run starts at 0)
  world().frame();
  // Page 2 covers levels 11 to 20 for unlocking, so 12 open levels leave 12 - 10 = 2 buttons
  // unlocked.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(unlocked("Canvas/Levels/Level" + std::to_string(i)), i <= 2) << i;
  // Numbering counts five levels per page, unlike unlocking: button 3 on page 2 is (2 - 1) * 5 + 3
  // = 8.
  world().callOperation(*world().find("NumberScreen")->getComponent("ZeeLevelSelection"), "OnBtnLevel", {"Level3"});
  world().frame();
  EXPECT_TRUE(log().contains("Level Slected8"));
  EXPECT_EQ(sceneName(), "level8");
  EXPECT_EQ(pref("CurrentLevel"), 8);  // the level scene plays this one, not the one chosen before
}

TEST_F(SelectionScreens, MissionButtonsRecordTheMissionOfTheirScreen) {
  struct Case {
    const char* screen;
    int button;
    int levelIndex;
    const char* scene;
  };
  const Case cases[] = {
      {"MissionOneSelection", 1, 1, "LevelSelection"}, {"MissionOneSelection", 2, 1, "LevelSelection 1"},
      {"MissionOneSelection", 4, 3, "The City 1"},     {"MissionTwoSelection", 1, 5, "The City 2"},
      {"MissionTwoSelection", 6, 5, "The City 2"},     {"MissionThreeSelection", 6, 15, "The City 3"}};
  for (const Case& c : cases) {
    open(c.screen);
    EXPECT_TRUE(unlocked("Canvas/Levels/Mission1"));
    EXPECT_FALSE(unlocked("Canvas/Levels/Mission2"));
    platform::Component* screen = world().find("MissionScreen")->getComponent(c.screen);
    // Calling the operation skips the button's lock, so higher missions can be tried with an empty
    // store.
    world().callOperation(*screen, "OnBtnLevel" + std::to_string(c.button));
    EXPECT_TRUE(active("Canvas/Loading"));
    world().frame();
    // The index is a static, so it is still there after the mission's scene has replaced the
    // selection screen.
    EXPECT_EQ(*game::GlobalScripts::CurrLevelIndex, c.levelIndex) << c.screen << c.button;
    EXPECT_EQ(sceneName(), c.scene) << c.screen << c.button;
  }
}
