// The follow camera and its preset views, the bus camera points and the camera list.
#include <cmath>

#include <gtest/gtest.h>

#include "game/transport/ad_camera.h"
#include "game/transport/camera_manager.h"
#include "game/transport/cameraswitching.h"
#include "game/transport/simple_touch_pad.h"
#include "game/transport/smooth_follow.h"
#include "platform/math/mathf.h"
#include "platform/packages/chase_camera.h"
#include "platform/packages/position_tween.h"
#include "transport_fixture.h"

using game::SmoothFollow;

// Loads small JSON scenes, calls the camera components' methods as buttons and pointer events
// would, and reads back transforms and public fields. The follow camera and the touch pad are
// smoothed, so their poses are checked after simulated time has passed, while the bus points and
// the camera list are checked press by press through a full cycle.
class Cameras : public TransportFixture {};

TEST_F(Cameras, FollowCameraWithoutTargetStaysWhereItIs) {
  ASSERT_TRUE(load(R"([{"name": "Cam", "position": [1, 2, 3], "components": [{"type": "SmoothFollow"}]}])"));
  // Thirty frames give the camera time to drift if a missing target were treated as the origin.
  world().runFrames(30);
  auto p = object("Cam").transform().position();
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.y, 2);
  EXPECT_FLOAT_EQ(p.z, 3);
}

TEST_F(Cameras, PresetViewsAimAtTheirPointsAndTheCameraSettlesBehindAndAbove) {
  ASSERT_TRUE(load(R"([
    {"name": "Points", "children": [
      {"name": "Rot", "position": [0, 0, 20]}, {"name": "C2"}, {"name": "C3", "position": [10, 2, 10], "rotation": [0, 90, 0]},
      {"name": "C4"}, {"name": "C5"}, {"name": "F"}, {"name": "L"}, {"name": "R"},
      {"name": "B1", "components": [{"type": "PositionTween", "enabled": false, "from": [5, 0, 0], "to": [6, 0, 0]}]}, {"name": "B2"}]},
    {"name": "Cam", "components": [{"type": "SmoothFollow", "truck_camrotation": "Points/Rot", "truck_cam2": "Points/C2",
      "truck_cam3": "Points/C3", "truck_cam4": "Points/C4", "truck_cam5": "Points/C5", "frontview": "Points/F",
      "leftview": "Points/L", "rightview": "Points/R", "base1": "Points/B1", "base2": "Points/B2"}]}])"));
  auto& follow = component<SmoothFollow>("Cam");
  struct Case {
    void (SmoothFollow::*view)();
    const char* point;
    float distance, height;
  };
  // Order matters: the settling check after the loop uses the view chosen last, which is C3.
  // Points/Rot serves two views, so only distance and height tell those apart.
  const Case cases[] = {
      {&SmoothFollow::Truck_Cam_rotation, "Points/Rot", 22, 5},
      {&SmoothFollow::Truck_Cam_rotation22, "Points/Rot", 44.8f, 31.1f},
      {&SmoothFollow::Truck_Cam_rotation2, "Points/C2", 30, 10},
      {&SmoothFollow::Truck_Cam_rotationtruck, "Points/C4", 37.3f, 29},
      {&SmoothFollow::Truck, "Points/C5", 44.4f, 38.14f},
      {&SmoothFollow::front_cam, "Points/F", 10, 5},
      {&SmoothFollow::left_cam, "Points/L", 10, 5},
      {&SmoothFollow::right_cam, "Points/R", 10, 5},
      {&SmoothFollow::base2rotation, "Points/B2", 13, 3},
      {&SmoothFollow::base1rotation, "Points/B1", 13, 3},
      {&SmoothFollow::Truck_Cam_rotation3, "Points/C3", 25.23f, 15},
  };
  for (const Case& c : cases) {
    (follow.*c.view)();
    EXPECT_EQ(follow.target.get(), &object(c.point)) << c.point;
    EXPECT_FLOAT_EQ(follow.distance, c.distance) << c.point;
    EXPECT_FLOAT_EQ(follow.height, c.height) << c.point;
  }
  // The base1 view also starts the tween on its point, which the scene loads disabled.
  EXPECT_TRUE(component<platform::PositionTween>("Points/B1").enabled());
  // After the last view (C3 faces +x): 25.23 behind it along -x, 15 above.
  world().runSeconds(10);
  // C3 stands at (10, 2, 10) and is turned by 90 degrees, so the camera should end at x = -15.23,
  // y = 17, z = 10. The tolerance of 0.05 is for what the smoothing has left over.
  auto p = object("Cam").transform().position();
  EXPECT_NEAR(p.x, 10 - 25.23f, 0.05f);
  EXPECT_NEAR(p.y, 2 + 15, 0.05f);
  EXPECT_NEAR(p.z, 10, 0.05f);
  auto f = object("Cam").transform().forward();
  // Looking down at C3 from there gives a forward x of 25.23 / sqrt(25.23² + 15²), about 0.86, so
  // 0.8 leaves some room for the aim.
  EXPECT_GT(f.x, 0.8f);
}

TEST_F(Cameras, BusPointsCycleForTheActiveBusAndStopAtAnUnsetEntry) {
  ASSERT_TRUE(load(R"([
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "ChaseCamera"}]},
    {"name": "Bus0", "active": false}, {"name": "Bus1"}, {"name": "Bus2"},
    {"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "P3"},
    {"name": "Switch", "components": [{"type": "cameraswitching", "buses": ["Bus0", "Bus1", "Bus2"],
      "bus1cam": ["P3"], "bus2cam": ["P0", "P1", "P2", "P3"], "bus3cam": ["P0", "", "P2", "P3"]}]}])"));
  auto& sw = component<game::cameraswitching>("Switch");
  auto& chase = component<platform::ChaseCamera>("Main Camera");
  // Bus0 is inactive and both others are active, so the first active bus decides and its list
  // bus2cam is used. The fifth press shows the wrap from P3 back to P0.
  for (const char* want : {"P0", "P1", "P2", "P3", "P0"}) {
    sw.maincammovement();
    EXPECT_EQ(chase.playerCar.get(), &object(want));
    EXPECT_FLOAT_EQ(chase.distance, 33);
    EXPECT_FLOAT_EQ(chase.height, 15);
  }
  EXPECT_EQ(log().count("cam0"), 5);
  object("Bus1").setActive(false);
  sw.maincammovement();  // the third bus: entry 1 is unset, so the cycle stays there
  sw.maincammovement();
  // The index is shared by the buses' lists and is not reset when the active bus changes. Five
  // presses over four entries leave it at 1, the unset entry of bus3cam, so the chase camera keeps
  // P0 from the fifth press.
  EXPECT_EQ(sw.i, 1);
  EXPECT_EQ(chase.playerCar.get(), &object("P0"));
  EXPECT_EQ(log().count("cam0"), 5);
}

TEST_F(Cameras, CameraListShowsOneAtATimeStartingWithTheSecond) {
  ASSERT_TRUE(load(R"([{"name": "A"}, {"name": "B", "active": false}, {"name": "C", "active": false},
    {"name": "Manager", "components": [{"type": "CameraManager", "camArray": ["A", "B", "C"]}]}])"));
  world().frame();
  auto& manager = component<game::CameraManager>("Manager");
  // A is showing at the start, so the first press brings B; the last two entries show the wrap to
  // A and the cycle going on from there.
  for (const char* want : {"B", "C", "A", "B"}) {
    manager.ChangeCam();
    for (const char* name : {"A", "B", "C"}) EXPECT_EQ(object(name).activeSelf(), std::string(name) == want) << want;
  }
}

TEST_F(Cameras, TouchPadCameraStepsFiveDegreesWhileTheDragChanges) {
  ASSERT_TRUE(load(R"([{"name": "Pad", "components": [{"type": "SimpleTouchPad", "smoothing": 0.25}]},
    {"name": "Centre", "position": [0, 0, 10]},
    {"name": "Cam", "components": [{"type": "AdCamera", "touchPad": "Pad", "speed": 2, "target": "Centre"}]}])"));
  world().frame();
  auto& pad = component<game::SimpleTouchPad>("Pad");
  auto& cam = object("Cam").transform();
  // Folds the angle into a signed range, so a turn to the left reads as -20 and not as 340.
  auto yaw = [&] { return platform::mathf::deltaAngle(0, cam.eulerAngles().y); };
  pad.onPointerDown({3, {100, 100}, {}, {100, 100}});
  pad.onPointerDown({4, {500, 500}, {}, {500, 500}});  // a second finger is ignored
  EXPECT_EQ(pad.pointerId, 3);
  // Finger 4 does not own the pad, so its drag must leave the direction at zero.
  pad.onDrag({4, {500, 900}, {}, {500, 500}});
  EXPECT_FLOAT_EQ(pad.direction.y, 0);
  pad.onDrag({3, {100, 40}, {}, {100, 100}});  // downwards
  // The drag from (100, 100) to (100, 40) is (0, -60), which has a direction of (0, -1) whatever
  // its length.
  EXPECT_FLOAT_EQ(pad.direction.y, -1);
  // The smoothed value changes over four steps (0.25 each), then holds: four steps of -5 degrees.
  world().runSeconds(0.3);
  EXPECT_NEAR(yaw(), -20, 0.01f);
  // The camera circles Centre at its starting distance of 10, so a yaw of -20 degrees moves it to
  // x = 10 sin 20°, about 3.42.
  EXPECT_NEAR(cam.position().x, 10 * std::sin(20 * platform::mathf::deg2Rad), 0.01f);  // it turned with its view
  pad.onPointerUp({3, {100, 40}, {}, {100, 100}});
  EXPECT_FALSE(pad.touched);
  // Back to zero: three more negative values (-5 each), then zero, which counts as upwards.
  world().runSeconds(0.3);
  // From -20, three steps of -5 lead to -35, and the final change to zero adds 5, which gives -30.
  EXPECT_NEAR(yaw(), -30, 0.01f);
}
