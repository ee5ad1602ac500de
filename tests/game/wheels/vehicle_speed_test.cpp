// The speed commands with worked values (step 0.02 s, acceleration 5 m/s^2, limit 20 m/s).
#include <gtest/gtest.h>

#include "game/wheels/vehicle_speed.h"

namespace vs = game::vehicle_speed;

namespace {
constexpr float kDt = 0.02f, kAccel = 5, kMax = 20;
}

TEST(VehicleSpeed, ThrottleReversingBrakesTenTimesHarderAndStaysWithinTheLimit) {
  struct Case {
    float velocity, input, expected;
  } cases[] = {
      {0, 1, 0.1f},                      // 0.02 x 5 x 1
      {4, 0.5f, 4.05f},                  // same direction: rate = input
      {4, -1, 3.0f},                     // against the motion: rate = 10 x input
      {-2, 1, -1.0f},                    // rolling backward with gas: 10 x acceleration
      {-0.05f, 1, 0.95f},                // the step that crosses 0 still goes at the tenfold rate
      {0, -1, -0.1f},                    // from rest backward: no tenfold rate
      {19.99f, 1, 20},                   // clamped to the limit
      {-19.99f, -1, -20}, {0, 3, 0.1f},  // input clamped to [-1, 1]
  };
  for (const Case& c : cases)
    EXPECT_NEAR(vs::accelerate(c.velocity, c.input, kDt, kAccel, kMax), c.expected, 1e-5f)
        << "velocity " << c.velocity << " input " << c.input;
}

TEST(VehicleSpeed, HoldingGasWhileRollingBackwardRisesTenfoldUntilItCrossesZero) {
  float v = -2.5f;
  int steps = 0;
  while (v < 0) {
    v = vs::accelerate(v, 1, kDt, kAccel, kMax);
    ++steps;
  }
  EXPECT_EQ(steps, 3);  // -1.5, -0.5, then 0.5: each step 0.02 x 5 x 10
  EXPECT_NEAR(v, 0.5f, 1e-5f);
  v = vs::accelerate(v, 1, kDt, kAccel, kMax);
  EXPECT_NEAR(v, 0.6f, 1e-5f);  // forward: 0.02 x 5
}

TEST(VehicleSpeed, BoostJumpsToTheLimitAndIsClamped) {
  EXPECT_NEAR(vs::forceAccelerate(0, 100, kDt, kAccel, kMax), 10, 1e-5f);  // 5 x 100 x 0.02
  EXPECT_FLOAT_EQ(vs::forceAccelerate(12, 100, kDt, kAccel, kMax), kMax);
  EXPECT_FLOAT_EQ(vs::forceAccelerate(-15, 100, kDt, kAccel, kMax), -5);
}

TEST(VehicleSpeed, CoastingAndBrakesLerpTowardTheirTargets) {
  EXPECT_NEAR(vs::slowDown(10, kDt), 9.9f, 1e-5f);  // removes 0.02 x 0.5 of the command
  EXPECT_NEAR(vs::slowDown(-10, kDt), -9.9f, 1e-5f);
  EXPECT_NEAR(vs::brake(10, 1, kDt), 9.0f, 1e-5f);     // toward 0 at 0.02 x 5
  EXPECT_NEAR(vs::brake(10, 0.5f, kDt), 9.5f, 1e-5f);  // toward 5
  EXPECT_NEAR(vs::brake(10, 0, kDt), 10, 1e-5f);
  EXPECT_NEAR(vs::brake(10, 1.5f, kDt), 9.0f, 1e-5f);  // the target never goes past 0
  EXPECT_NEAR(vs::brake(-10, 1, kDt), -9.0f, 1e-5f);
  EXPECT_NEAR(vs::brakeDecay(10, kDt), 9.9f, 1e-5f);
  // A long step never overshoots: the factors are clamped to 1.
  EXPECT_FLOAT_EQ(vs::brake(10, 1, 1), 0);
  EXPECT_FLOAT_EQ(vs::slowDown(10, 3), 0);
}
