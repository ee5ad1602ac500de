// Fatal zones and contacts open the failed panel once, however often they fire.
#include <gtest/gtest.h>

#include "../transport/mission_fixture.h"
#include "game/hazards/missionfail.h"
#include "game/hazards/msfail.h"

using namespace platform;

namespace {

// Checks fatal hazards in two ways: real collisions in the stepped world, and trigger callbacks
// that are handed a tagged collider directly. The outcome is read from the captured log and from
// whether the mission's failed panel is shown.
class FailTriggers : public missiontest::MissionFixture {
 protected:
  game::GameDialogs& mission = dialogs();
};

TEST_F(FailTriggers, HazardContactsBlastAndFailOnceThreeSecondsLater) {
  GameObject& wall = at(obj("Hazard", "fails"), {3, 0, 0});
  wall.addComponent<BoxCollider>().size = {1, 4, 4};
  GameObject& car = at(obj("Car", "Player"), {0, 0, 0});
  car.addComponent<BoxCollider>().size = {1, 1, 1};
  auto& body = car.addComponent<Rigidbody>();
  body.useGravity = false;
  auto& fail = car.addComponent<game::msfail>();
  fail.blast = &obj("Blast", "Untagged", false);
  live();
  // The wall's near face is at x = 2.5 and the car's front at 0.5, so at 10 units per second
  // contact comes after about 0.2 s. Putting the car back at the origin gives a second, separate
  // contact.
  for (int hit = 0; hit < 2; ++hit) {
    car.transform().setPosition({0, 0, 0});
    body.setVelocity({10, 0, 0});
    world.runFrames(25);
  }
  EXPECT_EQ(logs.count("Boom"), 2);
  EXPECT_TRUE(shown(*fail.blast));
  EXPECT_FALSE(shown(*mission.failed));
  seconds(3);
  EXPECT_TRUE(shown(*mission.failed));
  EXPECT_EQ(world.time().timeScale(), 0);
  // Hidden by hand, because a panel still open would mask a second opening.
  mission.failed->setActive(false);
  world.runSeconds(5);
  EXPECT_FALSE(shown(*mission.failed)) << "a later failure in the scene opens nothing";
}

TEST_F(FailTriggers, FatalTriggersCheckEveryEntryAndFailOnlyOnTheirTag) {
  GameObject& zoneObj = obj("Zone");
  auto& zone = zoneObj.addComponent<game::Missionfail>();
  GameObject& carObj = obj("Car");
  auto& car = carObj.addComponent<game::msfail>();
  live();
  struct Case {
    Component* target;
    const char* tag;
    bool fails;
  } cases[] = {{&zone, "Player", false}, {&car, "fails", false}, {&zone, "Playerr", true}};
  // The failing row has to stay last: the panel is not hidden between rows, so an expected false
  // after it would not hold.
  for (const Case& c : cases) {
    logs.clear();
    GameObject& visitor = mover(std::string("Visitor_") + c.tag, c.tag, {50, 0, 0});
    c.target->onTriggerEnter(*visitor.getComponent<BoxCollider>());
    EXPECT_TRUE(logs.contains("check")) << c.tag;
    EXPECT_EQ(logs.contains("fail"), c.fails) << c.tag;
    EXPECT_EQ(shown(*mission.failed), c.fails) << c.tag;
  }
  mission.failed->setActive(false);
  car.onTriggerEnter(*mover("Spike", "fail", {60, 0, 0}).getComponent<BoxCollider>());
  EXPECT_TRUE(logs.contains("fail"));
}

}  // namespace
