// The multi-storey lift and its triggers, tapped doors, the looping traffic vehicle and the
// trailer's keyframed animation.
#include <gtest/gtest.h>

#include "game/transport/animation_specific.h"
#include "game/transport/charter_script.h"
#include "game/transport/check.h"
#include "game/transport/door1.h"
#include "game/transport/door_trigger.h"
#include "game/transport/main_script.h"
#include "mission_fixture.h"
#include "platform/anim/animation.h"
#include "platform/core/camera.h"
#include "platform/input/input.h"

using namespace platform;

namespace {

// Runs the lift, the tapped door, the traffic vehicle and the trailer animation through simulated
// time and checks where they end up and what they log. Lift builds a shaft of eleven stops for
// game::check, moves it with the floor buttons and then with the triggers of MainScript and door1,
// whose handlers the test calls itself. The Doors tests build their own small scenes from touches,
// path points and an animation clip. Time passes only through runFrames and seconds, at 0.02 s a
// frame, so tolerances have to allow for a frame of movement.
class Lift : public missiontest::MissionFixture {
 protected:
  // Members are built in this order, after those of the base class: the root exists before objects
  // are placed under it, and liftObj before the component added to it.
  game::GameDialogs& mission = dialogs();
  GameObject& liftObj = obj("Lift", "LIft");
  game::check& lift = liftObj.addComponent<game::check>();

  void SetUp() override {
    // Stops 4 units apart, ground at y = 0: floor k at y = 4 (k + 1).
    for (int k = 0; k < 11; ++k) {
      // k = 0 gives 4, k = 2 gives 12 and k = 9 gives 40; the ground comes last in the list, at
      // index 10, although it is the lowest stop.
      const float y = k == game::check::kGround ? 0.0f : 4.0f * static_cast<float>(k + 1);
      lift.liftpos.emplace_back(&at(obj("Stop" + std::to_string(k)), {0, y, 0}));
      lift.doorcols.emplace_back(&obj("DoorCol" + std::to_string(k)));
    }
    lift.startpos = lift.liftpos[10];
    lift.front_door_col = &obj("Front", "Untagged", false);
    lift.back_door_col = &obj("Back", "Untagged", false);
    lift.eleve = &obj("FloorButtons");
    live();
  }
  float height() const { return liftObj.transform().position().y; }
};

TEST_F(Lift, FloorButtonSendsTheLiftAtTwoUnitsPerSecondAndItRestsThere) {
  lift.level3();  // 12 units up: 6 s
  EXPECT_TRUE(logs.contains("floor3"));
  EXPECT_TRUE(logs.contains("Up"));
  EXPECT_FALSE(shown(*lift.eleve));
  EXPECT_FALSE(shown(*mission.mobilecontrols));
  EXPECT_TRUE(shown(*lift.front_door_col));
  EXPECT_TRUE(shown(*lift.back_door_col));
  // level3 heads for index 2, so that is the one door collider left active; the other ten are
  // switched off.
  for (int k = 0; k < 11; ++k) EXPECT_EQ(shown(*lift.doorcols[static_cast<size_t>(k)]), k == 2) << k;
  seconds(3);
  // Half the time gives half the height: 3 s at 2 units per second is 6. A frame moves the lift by
  // 0.04, well within the tolerance.
  EXPECT_NEAR(height(), 6, 0.1);
  // This makes 6.1 s in all, just past the 6 s trip. The much tighter tolerance that follows shows
  // that the lift ends on the stop and does not overshoot by part of a frame.
  seconds(3.1);
  EXPECT_NEAR(height(), 12, 1e-4);
  // The stop reached becomes the start of the next trip. Pressing level3 again therefore gives a
  // trip of length zero, the case tried next.
  EXPECT_EQ(lift.startpos.get(), lift.liftpos[2].get());

  // The same stop again: no travel, no division by zero.
  lift.level3();
  seconds(1);
  EXPECT_NEAR(height(), 12, 1e-4);

  // Down to the ground from above: a floor button always starts an upward move.
  lift.ground();
  EXPECT_TRUE(logs.contains("ground_floor"));
  // From 12 down to 0 is again 12 units, so the way down takes the same 6 s.
  seconds(6.1);
  EXPECT_NEAR(height(), 0, 1e-4);
  EXPECT_EQ(lift.startpos.get(), lift.liftpos[10].get());
}

TEST_F(Lift, LeavingTheExitTriggerSendsTheLiftDownAndTheDoorTriggerHandsBackTheControls) {
  lift.level2();
  seconds(4.1);
  lift.endpos = lift.liftpos[0].get();  // a fresh resting stop above the target
  GameObject& exitObj = obj("Exit");
  auto& exit = exitObj.addComponent<game::MainScript>();
  exit.f1 = &obj("F1");
  // The car is 50 units away and neither trigger object is given a collider, so physics adds no
  // enter or exit calls to those made by hand.
  GameObject& car = mover("Car", "SF_Door", {50, 0, 0});
  exit.onTriggerEnter(*car.getComponent<Collider>());
  EXPECT_TRUE(logs.contains("checkCar"));
  EXPECT_FALSE(shown(*exit.f1));
  exit.onTriggerExit(*car.getComponent<Collider>());
  // Leaving sets manage1 at once, before a frame has run; the lift gets its turn in the frame that
  // follows.
  EXPECT_TRUE(lift.manage1);
  EXPECT_TRUE(logs.contains("down"));
  world.runFrames(1);
  EXPECT_TRUE(logs.contains("floor2"));

  GameObject& doorObj = obj("LiftDoor");
  auto& door = doorObj.addComponent<game::door1>();
  door.thedoor = &obj("TheDoor");
  door.elevator = &obj("Elevator", "Untagged", false);
  door.onTriggerEnter(*car.getComponent<Collider>());
  EXPECT_TRUE(shown(*door.elevator));
  door.onTriggerExit(*car.getComponent<Collider>());
  EXPECT_FALSE(shown(*door.elevator));
  // Switched off first, so that finding the controls shown below proves that the door handed them
  // back.
  mission.mobilecontrols->setActive(false);
  GameObject& opener = mover("Opener", "dooropen", {60, 0, 0});
  door.onTriggerEnter(*opener.getComponent<Collider>());
  // The label and the object's name are joined without a space: "Destination Collider" and
  // "Opener".
  EXPECT_TRUE(logs.contains("Destination ColliderOpener"));
  EXPECT_TRUE(shown(*door.elevator));
  EXPECT_FALSE(shown(*door.thedoor));
  EXPECT_TRUE(shown(*mission.mobilecontrols));
  door.onTriggerExit(*opener.getComponent<Collider>());
  EXPECT_TRUE(logs.contains("door close"));
}

class Doors : public missiontest::MissionFixture {};

TEST_F(Doors, TappingTheDoorSwingsItOpenAndASecondTapTurnsItBack) {
  GameObject& cam = at(obj("Camera", "MainCamera"), {0, 0, -10});
  cam.addComponent<Camera>();
  GameObject& doorObj = obj("Door");
  doorObj.addComponent<BoxCollider>().size = {2, 2, 0.2f};
  auto& door = doorObj.addComponent<game::DoorTrigger>();
  live();
  Input& input = world.system<Input>();
  // Began and Ended are queued in separate frames, so the door sees a press and a release, not
  // both at once.
  auto tap = [&](Vector2 at) {
    input.queueTouch(0, TouchPhase::Began, at);
    world.runFrames(1);
    input.queueTouch(0, TouchPhase::Ended, at);
    world.runFrames(1);
  };
  auto angle = [&] { return doorObj.transform().localEulerAngles().z; };
  tap({100, 100});  // beside the door
  EXPECT_FALSE(door.isOpened);
  tap({640, 360});
  EXPECT_TRUE(door.isOpened);
  seconds(0.1);
  // An angle strictly between the two ends shows that the door swings over several frames and does
  // not jump to 40 degrees. The second tap then turns it back in mid-swing.
  const float midway = angle();
  EXPECT_GT(midway, 1);
  EXPECT_LT(midway, 39);
  tap({640, 360});
  EXPECT_FALSE(door.isOpened);
  seconds(3);
  // A door resting a little below zero can read as nearly 360, so 359.8 is folded to -0.2 before
  // the comparison.
  EXPECT_NEAR(angle() > 180 ? angle() - 360 : angle(), 0, 0.5);
  tap({640, 360});
  seconds(3);
  EXPECT_NEAR(angle(), 40, 0.5);
}

TEST_F(Doors, TrafficVehicleLoopsItsPathAndWaitsForTheBlocker) {
  GameObject& path = obj("Path");
  for (auto [name, p] : {std::pair{"A", Vector3{0, 0, 0}}, {"B", Vector3{0, 0, 10}}, {"C", Vector3{10, 0, 10}}})
    at(obj(name, "Untagged", true, &path), p);
  GameObject& bus = obj("Bus");
  auto& traffic = bus.addComponent<game::CharterScript>();
  traffic.pathsGiven = &path;
  traffic.speed = 10;
  live();
  seconds(1.1);  // at A from the start, then 10 units to B
  EXPECT_EQ(traffic.counter, 2);
  // The limit of 200 frames is 4 s, while the 10 units from B to C need about 1 s, so a vehicle
  // that never arrives fails the test instead of hanging it.
  int frames = 0;
  while (!traffic.isComplete && frames++ < 200) world.runFrames(1);
  ASSERT_TRUE(traffic.isComplete);
  EXPECT_NEAR(bus.transform().position().x, 10, 0.1);
  world.runFrames(1);  // one frame at C, then back to the first point
  EXPECT_FALSE(traffic.isComplete);
  EXPECT_EQ(traffic.counter, 0);
  EXPECT_NEAR(bus.transform().position().x, 10, 0.1);
  seconds(0.5);  // straight back towards A, not through B
  const Vector3 p = bus.transform().position();
  // The straight line from C at (10, 0, 10) to A at the origin keeps x and z equal; a way back
  // through B would lower x while z stayed at 10.
  EXPECT_NEAR(p.x, p.z, 0.3);

  // A blocker 5 units ahead of the ray start: the vehicle stands still until it is gone.
  const Vector3 ahead = bus.transform().position() + bus.transform().forward() * 5;
  GameObject& blocker = at(obj("pasted__polySurface1"), ahead);
  blocker.addComponent<BoxCollider>().size = {3, 3, 0.5f};
  // Two frames pass before the position is recorded, so that the vehicle has had time to notice
  // the blocker. After that it must match exactly, without any creep.
  world.runFrames(2);
  const Vector3 held = bus.transform().position();
  seconds(1);
  EXPECT_EQ(bus.transform().position(), held);
  world.destroy(blocker);
  seconds(0.2);
  EXPECT_NE(bus.transform().position(), held);
}

TEST_F(Doors, TrailerAnimationIsPosedAtAFrameOrPlayedForAGivenTime) {
  GameObject& trailer = obj("Trailer");
  auto& anim = trailer.addComponent<Animation>();
  anim.playAutomatically = false;
  anim.addClip(AnimationClip{"Take 001", 30, 24});
  auto& player = trailer.addComponent<game::Animation_specific>();
  live();
  // Frame 420 at 24 frames per second is 17.5 s. A play time of 0 means that the pose is held, so
  // the time is still the same a second later.
  player.animplayspecificframe(420, 0);
  seconds(0.1);
  const AnimationState* take = anim.state("Take 001");
  EXPECT_NEAR(take->time, 17.5, 0.03);
  EXPECT_FALSE(anim.isPlaying());
  seconds(1);
  EXPECT_NEAR(take->time, 17.5, 0.03);

  // The clip lasts 30 s, so a stop after 18 s comes from the given play time and not from the end
  // of the clip.
  player.animplayspecificframe(0, 18);
  seconds(10);
  EXPECT_TRUE(anim.isPlaying());
  seconds(8.1);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_NEAR(take->time, 18, 0.05);
}

}  // namespace
