// The rider's balance formulas with worked values.
#include <cmath>

#include <gtest/gtest.h>

#include "game/wheels/rider_balance.h"

namespace rb = game::rider_balance;
using game::VehiclesInputType;
using platform::Vector3;

namespace {
Vector3 rolled(float degreesTowardRight, Vector3 base) {
  float a = degreesTowardRight * 3.14159265f / 180;
  // A roll that tips the vehicle's up toward +x.
  return {base.x * std::cos(a) + base.y * std::sin(a), -base.x * std::sin(a) + base.y * std::cos(a), base.z};
}
}  // namespace

TEST(RiderBalance, CounterRollLeansTheFigureAgainstTheBikeByAtMostDelta) {
  struct Case {
    float rightDotUp, direction, expected;
  } cases[] = {
      {0.05f, 1, -4.5f},                 // -90 x 0.05
      {-0.02f, 1, 1.8f}, {0.2f, 1, -5},  // clamped to the 5 degree default
      {0.05f, -1, 4.5f},                 // the direction flips the sign
      {0, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(rb::counterRollTarget(c.rightDotUp, c.direction, 5), c.expected, 1e-5f) << c.rightDotUp;
}

TEST(RiderBalance, BalanceTorqueRightsALeaningBikeTowardTheWantedUp) {
  // Leaning 10 degrees to the right, balanced toward world up, 150 kg, gain 10:
  // a = horizontal part of up = sin 10 along x; b = x; torque = 0.17365 x 10 x 150.
  Vector3 up = rolled(10, Vector3::up());
  Vector3 right = rolled(10, Vector3::right());
  EXPECT_NEAR(rb::balanceTorque(up, right, Vector3::up(), 10, 150), 260.47f, 0.05f);
  // Positive torque about forward turns x toward y: the right side rises, the lean shrinks.
  EXPECT_NEAR(rb::balanceTorque(rolled(-10, Vector3::up()), rolled(-10, Vector3::right()), Vector3::up(), 10, 150),
              -260.47f, 0.05f);
  // Upright bike, wanted up leaning it 5 degrees left (stopped on the left foot): the same sign as
  // righting a bike that leans right, so it is tipped left, toward the foot.
  Vector3 footDown = rb::leanTarget(Vector3::right(), true, 5);
  EXPECT_NEAR(rb::balanceTorque(Vector3::up(), Vector3::right(), footDown, 10, 150), 87.93f, 0.05f);
  // Already at the wanted lean: no torque; an unnormalised wanted up gives the same answer.
  Vector3 at = footDown.normalized();
  Vector3 atRight = Vector3::cross(at, Vector3::forward());
  EXPECT_NEAR(rb::balanceTorque(at, atRight, footDown * 7, 10, 150), 0, 1e-3f);
}

TEST(RiderBalance, LeanTargetTiltsWorldUpTowardTheChosenSide) {
  Vector3 full = rb::leanTarget(Vector3::right(), true, 35);  // full steering to the left
  EXPECT_NEAR(full.x, -35.0f / 90, 1e-5f);
  EXPECT_NEAR(full.y, 1 - 35.0f / 90, 1e-5f);
  float degrees = std::atan2(-full.x, full.y) * 180 / 3.14159265f;
  EXPECT_NEAR(degrees, 32.47f, 0.05f);
  Vector3 stopped = rb::leanTarget(Vector3::right(), false, 5);
  EXPECT_NEAR(stopped.x, 5.0f / 90, 1e-5f);
}

TEST(RiderBalance, DriftFactorCounterSteersAboveWalkingPaceAndEasesBackBelow) {
  struct Case {
    float current, turn, yaw, speed, expected;
  } cases[] = {
      {1, 0.5f, -1, 3, 0},          // k = 1 / 2: halfway to full counter-steer
      {1, 0.5f, -4, 3, -1},         // k clamped to 1
      {1, 0.5f, 1, 3, 1},           // yaw the other way: no counter-steer
      {1, -0.5f, 1, 3, 0},          // the other steering side
      {-1, 0.5f, -4, 2.7f, -0.4f},  // at 2.7 m/s it eases back: lerp(-1, 1, 0.02 x 15)
  };
  for (const Case& c : cases)
    EXPECT_NEAR(rb::driftFactor(c.current, c.turn, c.yaw, 2, c.speed, 0.02f), c.expected, 1e-5f)
        << "turn " << c.turn << " yaw " << c.yaw << " speed " << c.speed;
}

TEST(RiderBalance, QuadPitchTorquesStoppieWheelieAntiLoopAndReverseOnItsBack) {
  const float m = 200;
  struct Case {
    VehiclesInputType input;
    float upright, noseUp, expected;
  } cases[] = {
      {VehiclesInputType::FrontBrake, 1, 0, m * 8},         // stoppie: nose down
      {VehiclesInputType::ForceAccelerate, 1, 0, -m * 10},  // wheelie: nose up
      {VehiclesInputType::Gas, 1, 0, 0},
      {VehiclesInputType::Gas, 1, 0.8f, m * 30},    // nose high: pushed down
      {VehiclesInputType::Gas, 1, -0.8f, -m * 30},  // nose low: pushed up
      {VehiclesInputType::ForceAccelerate, 1, 0.8f, -m * 10 + m * 30},
      {VehiclesInputType::FrontBrake, -1, 0, -m * 8},  // on its back every sign flips
      {VehiclesInputType::Gas, -1, 0.8f, -m * 30},
      {VehiclesInputType::Gas, 1, 0.7f, 0},  // 0.7 itself is not "high"
  };
  for (const Case& c : cases)
    EXPECT_NEAR(rb::quadPitchTorque(c.input, c.upright, c.noseUp, m, 8, 10), c.expected, 1e-3f)
        << static_cast<int>(c.input) << " upright " << c.upright << " nose " << c.noseUp;
}

TEST(RiderBalance, SlidingMeansFastAndFarOffTheForwardAxis) {
  EXPECT_TRUE(rb::isSliding({3, 0, 0}, Vector3::forward()));
  EXPECT_TRUE(rb::isSliding({0, 0, -3}, Vector3::forward()));
  EXPECT_FALSE(rb::isSliding({0, 0, 3}, Vector3::forward()));
  EXPECT_FALSE(rb::isSliding({2.4f, 0, 0}, Vector3::forward()));
  EXPECT_FALSE(rb::isSliding({1, 0, 2.5f}, Vector3::forward()));  // 22 degrees off: still riding
}
