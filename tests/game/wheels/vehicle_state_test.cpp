// The read-only state the vehicle shows: its attitude and whether each wheel is on the ground.
#include <gtest/gtest.h>

#include "game/wheels/vehicle.h"
#include "game/wheels/wheel.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

using namespace game;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace {

platform::WorldOptions stepPerFrame() {
  platform::WorldOptions o;
  o.readBuildList = false;
  o.frameTime = 0.02;  // one physics step per frame
  return o;
}

}  // namespace

TEST(VehicleState, AttitudeReadsHeadingClockwiseNoseUpAndLeanToTheRight) {
  platform::World world(stepPerFrame());
  world.log().capture();
  GameObject& root = world.createObject("Quad");
  Vehicle& vehicle = root.addComponent<Vehicle>();
  struct Case {
    Vector3 euler;
    float heading, pitch, roll;
  } cases[] = {
      {{0, 0, 0}, 0, 0, 0},
      {{0, 90, 0}, 90, 0, 0},               // turned right
      {{0, 300, 0}, -60, 0, 0},             // turned left
      {{-30, 0, 0}, 0, 30, 0},              // nose up
      {{20, 0, 0}, 0, -20, 0},              // nose down
      {{0, 0, -25}, 0, 0, 25},              // right side down
      {{0, 0, 25}, 0, 0, -25},              // left side down
      {{-10, 135, -25}, 135, 10, 24.595f},  // the lean measured against the horizon
      {{0, 0, 180}, 0, 0, 0},               // on its back: level by both measures
  };
  for (const Case& c : cases) {
    root.transform().setRotation(Quaternion::euler(c.euler));
    world.runFrames(1);
    EXPECT_NEAR(vehicle.heading, c.heading, 1e-2f) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    EXPECT_NEAR(vehicle.pitch, c.pitch, 1e-2f) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    EXPECT_NEAR(vehicle.roll, c.roll, 1e-2f) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
  }
}

// Two wheels of one vehicle: one resting on the ground, one resting on the vehicle's own body.
// Only the first is on the ground; lifted clear, it is not.
TEST(VehicleState, AWheelIsGroundedOnlyByWhatLiesOutsideItsVehicle) {
  platform::World world(stepPerFrame());
  world.log().capture();
  GameObject& ground = world.createObject("Ground");
  ground.transform().setPosition({0, -1, 0});
  ground.addComponent<platform::BoxCollider>().size = {100, 2, 100};

  GameObject& root = world.createObject("Quad");
  root.setActive(false);
  root.transform().setPosition({20, 0.5f, 0});
  root.addComponent<platform::BoxCollider>().size = {2, 1, 2};  // static: the vehicle's own body
  root.addComponent<Vehicle>();
  auto addWheel = [&](const char* name, Vector3 position) -> Wheel& {
    GameObject& g = world.createObject(name, &root);
    g.transform().setPosition(position);
    g.addComponent<platform::SphereCollider>().radius = 0.5f;
    g.addComponent<platform::Rigidbody>().mass = 10;
    return g.addComponent<Wheel>();
  };
  Wheel& onGround = addWheel("OnGround", {0, 0.5f, 0});
  Wheel& onBody = addWheel("OnBody", {20, 1.5f, 0});
  root.setActive(true);

  world.runFrames(30);
  EXPECT_TRUE(onGround.isGrounded);
  EXPECT_FALSE(onBody.isGrounded);

  onGround.transform().setPosition({0, 10, 0});
  world.runFrames(2);
  EXPECT_FALSE(onGround.isGrounded);
  world.runFrames(150);  // fallen back
  EXPECT_TRUE(onGround.isGrounded);
}
