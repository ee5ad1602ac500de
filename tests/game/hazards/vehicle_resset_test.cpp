// The vehicle watchdog's samples and thresholds, on a plain object (the watchdog reads only its
// object's pose).
#include <cmath>

#include <gtest/gtest.h>

#include "game/hazards/vehicle_resset.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

using game::VehicleResset;
using platform::Quaternion;
using platform::Vector3;

namespace {

platform::WorldOptions stepPerFrame() {
  platform::WorldOptions o;
  o.readBuildList = false;
  o.frameTime = 0.02;
  return o;
}

// A roll about forward whose up . world up is `upright`.
Quaternion tilt(float upright) {
  return Quaternion::angleAxis(std::acos(upright) * 180 / 3.14159265f, Vector3::forward());
}

class VehicleRessetTest : public ::testing::Test {
 protected:
  VehicleRessetTest() : world(stepPerFrame()) {
    world.log().capture();
    auto& g = world.createObject("Bike");
    g.transform().setPosition({0, 1, 0});
    watchdog = &g.addComponent<VehicleResset>();
  }
  void runUntil(double t) {
    while (world.time().time() < t - 1e-6) world.frame();
  }
  platform::Transform& bike() { return watchdog->transform(); }

  platform::World world;
  VehicleResset* watchdog = nullptr;
};

}  // namespace

TEST(VehicleResset, SamplesEveryThreeSecondsAgainstTheThresholds) {
  struct Case {
    float upright;
    bool recorded, reset;
  } cases[] = {
      {1.0f, true, false},  {0.6f, true, false},  // above 0.5: a checkpoint
      {0.3f, false, false},                       // between the thresholds: neither
      {0.1f, false, true},                        // below 0.2 for 2 s more: put back
      {-1.0f, false, true},                       // on its roof
  };
  for (const Case& c : cases) {
    platform::World w(stepPerFrame());
    w.log().capture();
    auto& g = w.createObject("Bike");
    g.transform().setPosition({0, 1, 0});
    auto& dog = g.addComponent<VehicleResset>();
    w.runSeconds(1);
    g.transform().setPosition({5, 0, 0});
    g.transform().setRotation(tilt(c.upright));
    w.runSeconds(2.1);  // past the sample at 3 s
    EXPECT_EQ(dog.checkPosition == (Vector3{5, 0, 0}), c.recorded) << "upright " << c.upright;
    w.runSeconds(2.0);  // past the confirmation at 5 s
    // Reset to the starting pose (the first checkpoint) 2 units up, upright.
    EXPECT_EQ(g.transform().position() == (Vector3{0, 3, 0}), c.reset) << "upright " << c.upright;
    if (c.reset) {
      EXPECT_GT(Vector3::dot(g.transform().up(), Vector3::up()), 0.999f);
    }
  }
}

TEST_F(VehicleRessetTest, OverturnedVehicleIsPutBackThreeToFiveSecondsLater) {
  runUntil(2.0);
  bike().setPosition({5, 0, 0});
  runUntil(3.1);  // sample at 3 s: checkpoint (5, 0, 0)
  ASSERT_EQ(watchdog->checkPosition, (Vector3{5, 0, 0}));
  bike().setPosition({8, 0, 0});
  bike().setRotation(tilt(-1));
  runUntil(7.9);  // sampled overturned at 6 s, confirming until 8 s
  EXPECT_EQ(bike().position(), (Vector3{8, 0, 0}));
  runUntil(8.1);
  EXPECT_EQ(bike().position(), (Vector3{5, 2, 0}));
  EXPECT_GT(Vector3::dot(bike().up(), Vector3::up()), 0.999f);
}

TEST_F(VehicleRessetTest, VehicleRightedDuringTheConfirmationIsLeftAlone) {
  bike().setRotation(tilt(-1));
  runUntil(4.0);  // sampled overturned at 3 s
  bike().setRotation(Quaternion::identity());
  bike().setPosition({7, 0, 0});
  runUntil(5.5);
  EXPECT_EQ(bike().position(), (Vector3{7, 0, 0}));
}
