// The mission intros: the objective of the level or mission, the skip button and the camera
// shots that the scene may start.
#include <gtest/gtest.h>

#include "game/flow/global_scripts.h"
#include "game/flow/start_game.h"
#include "game/flow/startmission.h"
#include "game/transport/smooth_follow.h"
#include "game_fixture.h"
#include "platform/ui/text.h"

// Runs the mission dialog's opening, its camera shots and its Start button on real level scenes,
// reading the result from the canvas and the camera's follow component. On Final the statement
// comes from CurrentLevel, which has to be in the store before the scene loads. On The City 1 it
// comes from the static CurrLevelIndex, written after open and before the routine starts. Tests
// that start a routine by name hide the dialog first, so seeing it again proves that the routine
// reopened it.
class Intro : public GameFixture {
 protected:
  // Looks among inactive objects too, so the text can be read while the dialog is hidden. A scene
  // without this object would crash here, not fail an expectation.
  std::string statement() {
    return world().find("Canvas/MissionDialog/Statement", true)->getComponent<platform::Text>()->text;
  }
};

TEST_F(Intro, LevelObjectiveOrTheSceneTextWhenTheLevelHasNone) {
  open("Final", {{"CurrentLevel", 3}});
  EXPECT_TRUE(active("Canvas/MissionDialog"));
  EXPECT_FALSE(active("Canvas/SkipIntro"));
  EXPECT_EQ(statement(), "Its time to Take off, so keep it safe upon the flight!!!");
  auto* follow = world().findWithTag("MainCamera")->getComponent<game::SmoothFollow>();
  EXPECT_FALSE(follow->enabled());
  EXPECT_EQ(follow->target.get(), world().find("Views/Cam0"));
  // Level 12 has no objective of its own, so the text saved in the scene stays. open destroys the
  // first world, which leaves `follow` dangling; the camera is looked up afresh below.
  open("final", {{"CurrentLevel", 12}});
  EXPECT_EQ(statement(), "Complete the mission in time");
  // Skipping while the dialog is up changes nothing visible.
  world().callOperation(component<game::Start_game>(), "stopstartanim");
  EXPECT_TRUE(active("Canvas/MissionDialog"));
  EXPECT_FALSE(world().findWithTag("MainCamera")->getComponent<game::SmoothFollow>()->enabled());
}

TEST_F(Intro, StartButtonHandsOverToTheLevel) {
  open("Final", {{"CurrentLevel", 1}});
  click("Canvas/MissionDialog/Start");
  EXPECT_FALSE(active("Canvas/MissionDialog"));
  EXPECT_TRUE(world().findWithTag("MainCamera")->getComponent("TimeController")->enabled());
  EXPECT_TRUE(active("Canvas/PauseButton"));
  EXPECT_TRUE(log().contains("start"));
  EXPECT_TRUE(log().contains("Level1"));
  EXPECT_TRUE(log().contains("CHla"));
  EXPECT_TRUE(active("Vehicles/Car0"));
}

TEST_F(Intro, TruckShotsPlayTheMetalSoundThreeTimesAndEndWithTheDialog) {
  open("Final", {{"CurrentLevel", 1}});
  auto& intro = component<game::Start_game>();
  world().find("Canvas/MissionDialog")->setActive(false);
  // The routine runs up to its first wait inside this call, so the Cam2 target and distance can be
  // checked without a frame.
  intro.startRoutine("displaythirdcam");
  auto* follow = world().findWithTag("MainCamera")->getComponent<game::SmoothFollow>();
  EXPECT_EQ(follow->target.get(), world().find("Views/Cam2"));
  EXPECT_FLOAT_EQ(follow->distance, 9.51f);
  world().runSeconds(4.1);
  EXPECT_EQ(follow->target.get(), world().find("Views/Cam3"));
  EXPECT_EQ(intro.audio->oneShotCount(), 3);
  EXPECT_TRUE(active("Canvas/MissionDialog"));
  EXPECT_FALSE(follow->enabled());
}

TEST_F(Intro, CityObjectiveFollowsTheChosenMission) {
  struct Case {
    int index;
    const char* text;
  };
  const Case cases[] = {{2, "Follow Arrow, Drive Truck to Destination"},
                        {7, "Follow Arrow, Drive Truck to Destination"},
                        {12, "Follow Arrow, Drive Truck to Destination"},
                        {0, "Plant the bomb on tank"},
                        {15, "Complete the mission in time"}};
  for (const Case& c : cases) {
    open("The City 1");
    game::GlobalScripts::CurrLevelIndex = c.index;
    world().find("Canvas/MissionDialog")->setActive(false);
    component<game::startmission>().startRoutine("missionstart");
    EXPECT_EQ(statement(), c.text) << c.index;
    // The two waits bracket the delay: still hidden after 2.4 s, shown by 2.6 s. The text itself
    // is already set before the first wait.
    world().runSeconds(2.4);
    EXPECT_FALSE(active("Canvas/MissionDialog"));
    world().runSeconds(0.2);
    EXPECT_TRUE(active("Canvas/MissionDialog"));
  }
}

TEST_F(Intro, TourStartedByNameShowsBothShotsThenOpensTheDialog) {
  open("Final", {{"CurrentLevel", 2}});
  auto& intro = component<game::Start_game>();
  auto* follow = world().findWithTag("MainCamera")->getComponent<game::SmoothFollow>();
  world().find("Canvas/MissionDialog")->setActive(false);
  intro.startRoutine("displayfirstcam");
  // At 13.1 s the first shot is over and Cam1 is the target; by 23.1 s the dialog is back.
  world().runSeconds(13.1);
  EXPECT_EQ(follow->target.get(), world().find("Views/Cam1"));
  EXPECT_FALSE(active("Canvas/MissionDialog"));
  world().runSeconds(10);  // the second shot ends the tour from inside its own routine
  EXPECT_TRUE(active("Canvas/MissionDialog"));
  EXPECT_EQ(statement(), "We gotta Transport the prisoners. Do reach in time!. Be safe on your way");
  // Runs on past the end, since the routine finished from within itself and must not be resumed
  // afterwards.
  world().runSeconds(1);
}
