// The plane fail triggers on real trigger and contact callbacks: one slow-down step per parking
// entry, one scheduled failure however often the plane is hit, and the waypoint plane's checks.
#include "game/hazards/plane_fail.h"
#include "aircraft_fixture.h"
#include "game/aircraft/flight/flight_system.h"
#include "game/flow/game_dialogs.h"
#include "game/hazards/planefail.h"
#include "platform/core/type_registry.h"

namespace game::testing {
namespace {

using platform::Vector3;

class PlaneFailTest : public AircraftTest {
 protected:
  PlaneFailTest() {
    platform::GameObject& camera = world.createObject("Main Camera");
    camera.setTag("MainCamera");
    dialogs = &camera.addComponent<GameDialogs>();
  }
  platform::GameObject& box(const std::string& tag, Vector3 at, Vector3 size, bool trigger) {
    platform::GameObject& g = world.createObject(tag + std::to_string(++boxes));
    g.setTag(tag);
    g.transform().setPosition(at);
    auto& c = g.addComponent<platform::BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return g;
  }
  GameDialogs* dialogs = nullptr;
  int boxes = 0;
};

TEST_F(PlaneFailTest, ParkingZonesSlowByOneStepEachAndTheFirstPlayerHitFailsOnce) {
  platform::GameObject& plane = root({0, 10, 0});
  auto& flight = plane.addComponent<FlightSystem>();
  flight.Speed = 20;
  auto& fail = plane.addComponent<PlaneFail>();
  auto& fire = world.createObject("SideFire");
  fire.setActive(false);
  fail.sideFireJoy = &fire;
  // Two parking zones on the way (the plane flies at 40 m/s along z), then two obstacles.
  box("parking", {0, 10, 20}, {20, 20, 4}, true);
  box("parking", {0, 10, 40}, {20, 20, 4}, true);
  box("Player", {0, 10, 80}, {20, 20, 2}, false);
  box("Player", {0, 10, 83}, {20, 20, 2}, false);
  world.runFrames(1);
  float before = flight.Speed;
  world.runFrames(50);
  EXPECT_EQ(log->count("MinSpeed2"), 2);
  EXPECT_EQ(log->count("horha"), 2);
  // Each entry is one easing step of Smoothtime x frame time, not a continuous slow-down.
  EXPECT_NEAR(flight.Speed, before * (1 - 0.5f * 0.02f) * (1 - 0.5f * 0.02f), 1e-3f);
  world.runFrames(100);
  EXPECT_TRUE(fail.fail);
  EXPECT_EQ(log->count("Player"), 1);
  EXPECT_TRUE(fire.activeSelf());
  EXPECT_EQ(flight.Speed, 0);
  EXPECT_TRUE(fail.isInvoking("msfails"));
  world.runSeconds(3.2);
  EXPECT_TRUE(dialogs->diaCalled);
  EXPECT_FALSE(fail.isInvoking("msfails"));
}

// Stands in for the waypoint follower a path-bound plane carries.
class PausablePath : public platform::Component {
 public:
  int pauses = 0;
  void Pause() { ++pauses; }
};

TEST_F(PlaneFailTest, TheWaypointPlaneFailsOnHazardsAndChecksEveryEntry) {
  // A hazard ahead: the path stops and the failure follows 3 s later.
  platform::GameObject& carrier = root({0, 10, 0});
  auto& trigger = carrier.addComponent<Planefail>();
  auto& path = carrier.addComponent<PausablePath>();
  carrier.getComponent<platform::Rigidbody>()->setVelocity({0, 0, 40});
  box("fails", {0, 10, 20}, {20, 20, 2}, false);
  world.runFrames(40);
  EXPECT_EQ(log->count("Boom"), 1);
  EXPECT_EQ(path.pauses, 1);
  EXPECT_TRUE(trigger.isInvoking("msfails"));
  EXPECT_FALSE(dialogs->diaCalled);

  // A second one flies through an untagged zone and a plane zone: both are checked, the
  // plane zone fails at once.
  platform::GameObject& other = root({100, 10, 0});
  other.addComponent<Planefail>();
  other.getComponent<platform::Rigidbody>()->setVelocity({0, 0, 40});
  box("Untagged", {100, 10, 10}, {20, 20, 2}, true);
  box("Plane", {100, 10, 30}, {20, 20, 2}, true);
  world.runFrames(50);
  EXPECT_EQ(log->count("check"), 2);
  EXPECT_EQ(log->count("fail"), 1);
  EXPECT_TRUE(dialogs->diaCalled);
}

}  // namespace
}  // namespace game::testing

using game::testing::PausablePath;
REGISTER_COMPONENT(PausablePath, platform::Component) { t.operation("Pause", &PausablePath::Pause); }
