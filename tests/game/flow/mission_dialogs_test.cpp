// The mission dialogs and the level timer on the shared level scene.
#include <gtest/gtest.h>

#include "game/flow/game_dialogs.h"
#include "game/flow/startmission.h"
#include "game/flow/time_controller.h"
#include "game_fixture.h"
#include "platform/ui/text.h"

using nlohmann::json;

// Calls the result operations directly on the Final scene and checks the unlock counts, panels,
// cameras, clock and timer they change. CurrentLevel and LevelOpen go into the store before
// loading because the outcome depends on both. RateUsPanelCheck at 1 keeps the rate panel away, so
// success takes the other branch, recognised by its logged line. The timer and the back key need
// the mission started through the dialog's button first.
class MissionDialogs : public GameFixture {
 protected:
  game::GameDialogs& dialogs() { return component<game::GameDialogs>(); }
  void startMission() { click("Canvas/MissionDialog/Start"); }
};

TEST_F(MissionDialogs, SuccessRaisesTheUnlockCountsAsTheLevelAllows) {
  struct Case {
    int level, open;
    int openAfter, tankAfter;
    bool saved;
  };
  const Case cases[] = {
      {3, 3, 4, 0, true},    // the level just unlocked: one more
      {2, 3, 3, 0, false},   // an earlier level: nothing
      {4, 5, 5, 2, false},   // all five open: the second mission opens too
      {5, 7, 5, 2, false},   // above five is set back to five
      {12, 3, 3, 0, false},  // beyond the first ten levels: nothing
  };
  for (const Case& c : cases) {
    open("Final", {{"CurrentLevel", c.level}, {"LevelOpen", c.open}, {"RateUsPanelCheck", 1}});
    // Clears the unsaved mark left by loading, so the check below sees just what Dia_Success
    // writes.
    world().prefs().save();
    dialogs().Dia_Success();
    EXPECT_EQ(pref("LevelOpen"), c.openAfter) << c.level << "/" << c.open;
    EXPECT_EQ(pref("Tank1"), c.tankAfter) << c.level << "/" << c.open;
    // The rows ending with Tank1 at 2 leave their write pending. Row 3/3 raises LevelOpen to 4 and
    // saves it, and the rows that change nothing have nothing to save.
    EXPECT_EQ(world().prefs().hasUnsavedChanges(), !c.saved && c.tankAfter == 2) << c.level << "/" << c.open;
    EXPECT_TRUE(active("Canvas/Success"));
    EXPECT_TRUE(log().contains("else condition"));
  }
}

TEST_F(MissionDialogs, OnlyTheFirstResultCountsAndFailureStillSwitchesTheCamera) {
  open("Final", {{"CurrentLevel", 1}, {"LevelOpen", 1}, {"RateUsPanelCheck", 1}});
  startMission();
  dialogs().Dia_Success();
  dialogs().Dia_Success();
  EXPECT_EQ(pref("LevelOpen"), 2);
  // This count is what proves the second call was dropped: with LevelOpen already at 2, finishing
  // level 1 again would not raise it anyway.
  EXPECT_EQ(log().count("else condition"), 1);
  // A failure after a success shows no panel, yet it still turns SmoothFollow on and ChaseCamera
  // off and leaves the clock running.
  dialogs().Dia_Failed();
  EXPECT_FALSE(active("Canvas/Failed"));
  auto* camera = world().findWithTag("MainCamera");
  EXPECT_TRUE(camera->getComponent("SmoothFollow")->enabled());
  EXPECT_FALSE(camera->getComponent("ChaseCamera")->enabled());
  EXPECT_EQ(world().time().timeScale(), 1);
}

TEST_F(MissionDialogs, RatePanelStandsInForTheAdOnLevelsTwoAndFive) {
  open("Final", {{"CurrentLevel", 2}, {"LevelOpen", 2}});
  dialogs().Dia_Success();
  EXPECT_TRUE(active("Canvas/RatePanel"));
  EXPECT_FALSE(log().contains("level 2"));
  EXPECT_FALSE(log().contains("else condition"));
  // It slides down to the centre at 700 units per second of physics time.
  auto& panel = world().find("Canvas/RatePanel")->transform();
  // Starting at 700, half a second at 700 units per second leaves 350; the tolerance of 15 is
  // about 0.02 s of travel. After 1.5 s the panel would have covered 1050 units, so an exact 0
  // shows that it stops at the centre.
  world().runSeconds(0.5);
  EXPECT_NEAR(panel.localPosition().y, 700 - 350, 15);
  world().runSeconds(1);
  EXPECT_EQ(panel.localPosition().y, 0);
  EXPECT_TRUE(log().contains("fixedd updateeee22"));
  click("Canvas/RatePanel/Rate");
  EXPECT_EQ(pref("RateUsPanelCheck"), 1);
  EXPECT_FALSE(active("Canvas/RatePanel"));
  EXPECT_TRUE(active("Canvas/Success"));

  open("Final", {{"CurrentLevel", 3}, {"LevelOpen", 3}});
  dialogs().Dia_Success();
  EXPECT_FALSE(active("Canvas/RatePanel"));
  // The logged text says 2 although the level is 3; it marks the branch taken when no rate panel
  // is due.
  EXPECT_TRUE(log().contains("level 2"));
}

TEST_F(MissionDialogs, TimerShowsMinutesAndSecondsAndTimesUpOnce) {
  open("Final", {{"CurrentLevel", 1}});
  auto& timer = component<game::TimeController>();
  // Entry 14 supplies the limit here even though the level is 1. It is set before the mission
  // starts, and 300 s then shows as 05:00.
  timer.timeToCompleteLevels[14] = 300;
  startMission();
  auto& shown = *world().find("Canvas/TimeBg/Time", true)->getComponent<platform::Text>();
  EXPECT_EQ(shown.text, "05:00");
  EXPECT_TRUE(active("Canvas/TimeBg"));
  EXPECT_TRUE(active("Canvas/MobileControls"));
  timer.timeToCompleteLevel = 3000;
  world().frame();
  // The minutes get a leading zero even with two digits: 3000 s is 50 minutes, shown as 050.
  EXPECT_EQ(shown.text, "050:00");
  timer.timeToCompleteLevel = 9.5f;
  world().frame();
  // Fractions of a second are dropped, so slightly under 9.5 s shows as 09.
  EXPECT_EQ(shown.text, "00:09");
  world().runSeconds(10);
  EXPECT_TRUE(active("Canvas/TimesUp"));
  EXPECT_TRUE(*game::TimeController::isTimeOver);
  EXPECT_EQ(world().time().timeScale(), 0);
  EXPECT_FALSE(active("Canvas/TimeBg"));
  // The fail sound played on the main camera once.
  auto* source = world().findWithTag("MainCamera")->getComponent<platform::AudioSource>();
  EXPECT_EQ(source->playCount(), 1);
}

TEST_F(MissionDialogs, BackKeyPausesOnceTheMissionHasStartedNotOverTheMissionDialog) {
  open("Final", {{"CurrentLevel", 1}});
  tapKey("Escape");
  EXPECT_FALSE(active("Canvas/Paused"));
  EXPECT_EQ(world().time().timeScale(), 1);
  startMission();
  tapKey("Escape");
  EXPECT_TRUE(active("Canvas/Paused"));
  EXPECT_EQ(world().time().timeScale(), 0);
  EXPECT_FALSE(active("Canvas/MobileControls"));
  click("Canvas/Paused/Resume");
  EXPECT_FALSE(active("Canvas/Paused"));
  EXPECT_EQ(world().time().timeScale(), 1);
  EXPECT_TRUE(active("Canvas/MobileControls"));
  EXPECT_FALSE(*game::startmission::again);
  click("Canvas/PauseButton");
  EXPECT_TRUE(active("Canvas/Paused"));
  click("Canvas/Paused/Resume");
  // A second pause by key after two resumes shows that resuming leaves the back key working.
  tapKey("Escape");
  EXPECT_TRUE(active("Canvas/Paused"));
  EXPECT_EQ(world().time().timeScale(), 0);
}
