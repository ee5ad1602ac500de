// Routines that no game code starts, started by the scene when it comes up.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/transport/car_detection1.h"
#include "game/transport/routine_starter.h"
#include "mission_fixture.h"

namespace {

// Lets RoutineStarter start routines of a component by name, on its own object or on a target, and
// checks both the effect and the errors logged for wrong names. errorMentions wants both texts in
// the same log line, so messages from elsewhere do not count.
class Starter : public missiontest::MissionFixture {
 protected:
  bool errorMentions(const std::string& part) const {
    const auto& lines = logs.lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find("RoutineStarter") != std::string::npos && l.find(part) != std::string::npos;
    });
  }
};

TEST_F(Starter, StartsTheNamedRoutinesOnceAndNamesWhatTheSceneGotWrong) {
  game::GameDialogs& mission = dialogs();
  platform::GameObject& bay = obj("Bay");
  bay.addComponent<game::CarDetection1>();
  auto& own = bay.addComponent<game::RoutineStarter>();
  // No target is set here, so the component is looked up on the starter's own object.
  own.component = "CarDetection1";
  own.routines = {"IncrementDelay", "IncrementDelays"};
  // Another object's component, and a target without the named component.
  auto& other = obj("Remote").addComponent<game::RoutineStarter>();
  other.target = &bay;
  other.component = "CarDetection1";
  other.routines = {"IncrementDelay"};
  auto& wrong = obj("Wrong").addComponent<game::RoutineStarter>();
  wrong.target = &bay;
  wrong.component = "check";
  wrong.routines = {"up"};
  live();
  world.runFrames(1);

  EXPECT_TRUE(errorMentions("Bay' has no check"));
  EXPECT_TRUE(errorMentions("CarDetection1 has no routine 'IncrementDelays'"));
  // The closing quote matters: without it the message about 'IncrementDelays' would match too.
  EXPECT_FALSE(errorMentions("'IncrementDelay'"));
  // With the frame already run this makes 14.87 s, and 15.07 s after the next wait, on either side
  // of the 15 s delay.
  seconds(14.85);
  EXPECT_FALSE(shown(*mission.success));
  seconds(0.2);
  EXPECT_TRUE(shown(*mission.success));
}

}  // namespace
