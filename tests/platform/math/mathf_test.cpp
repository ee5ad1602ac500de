/*
 * Checks the scalar helpers in mathf against literal expected values, concentrating on edges:
 * ties, out-of-range conversions, clamped factors, angle wrap-around and zero time steps. Tests
 * share no state. Exact results use EXPECT_EQ, while those that may pick up rounding error use
 * EXPECT_NEAR.
 */
#include "platform/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace platform {
namespace {

TEST(Mathf, RoundingSendsHalvesToEven) {
  struct Case {
    float in;
    float out;
  };
  // The last entry guards against rounding by adding 0.5 and flooring: floats near 1e7 are 1
  // apart, so 10000001 + 0.5 would itself round to 10000002.
  const Case cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},    {-0.5f, 0}, {-1.5f, -2},
                        {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}, {7.0f, 7},  {1e7f + 1.0f, 1e7f + 1.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(mathf::round(c.in), c.out) << c.in;
    EXPECT_EQ(mathf::roundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
}

TEST(Mathf, IntegerConversionsSaturateInsteadOfOverflowing) {
  // Casting an out-of-range float or NaN to int is undefined in C++, so the helpers must pick a
  // result before they cast.
  EXPECT_EQ(mathf::roundToInt(1e10f), INT_MAX);
  EXPECT_EQ(mathf::floorToInt(-1e10f), INT_MIN);
  EXPECT_EQ(mathf::ceilToInt(mathf::infinity), INT_MAX);
  EXPECT_EQ(mathf::roundToInt(std::nanf("")), 0);
  EXPECT_EQ(mathf::floorToInt(-0.5f), -1);
  EXPECT_EQ(mathf::ceilToInt(-0.5f), 0);
  EXPECT_EQ(mathf::ceilToInt(1.01f), 2);
}

TEST(Mathf, InterpolationClampsItsFactor) {
  EXPECT_EQ(mathf::lerp(2, 4, 0.5f), 3);
  EXPECT_EQ(mathf::lerp(2, 4, -1), 2);
  EXPECT_EQ(mathf::lerp(2, 4, 3), 4);
  EXPECT_EQ(mathf::lerpUnclamped(2, 4, 3), 8);
  EXPECT_EQ(mathf::inverseLerp(2, 4, 3), 0.5f);
  EXPECT_EQ(mathf::inverseLerp(2, 4, 10), 1);
  EXPECT_EQ(mathf::inverseLerp(3, 3, 3), 0);  // degenerate range, no division by zero
  EXPECT_EQ(mathf::smoothStep(10, 20, 0.5f), 15);
  EXPECT_EQ(mathf::smoothStep(10, 20, 2), 20);
  // 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625, which a plain lerp (0.25) would miss.
  EXPECT_NEAR(mathf::smoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);
}

TEST(Mathf, AnglesWrapTheShortWayRound) {
  struct Case {
    float a, b, t, lerped, delta;
  };
  const Case cases[] = {
      {350, 10, 0.5f, 360, 20},                           // across 0/360 upwards
      {10, 350, 0.5f, 0, -20},                            // and downwards
      {0, 270, 0.5f, -45, -90}, {0, 180, 0.5f, 90, 180},  // exactly opposite: +180
      {720, 10, 1.0f, 730, 10},                           // turns beyond one revolution are ignored
      {350, 10, 2.0f, 370, 20},                           // factor clamped
  };
  for (const Case& c : cases) {
    // The result is start plus short-way delta times factor and is not wrapped back: 350 + 20 *
    // 0.5 = 360, not 0.
    EXPECT_NEAR(mathf::lerpAngle(c.a, c.b, c.t), c.lerped, 1e-4f) << c.a << " -> " << c.b;
    EXPECT_NEAR(mathf::deltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;
  }
  EXPECT_NEAR(mathf::moveTowardsAngle(350, 10, 5), 355, 1e-4f);
  // Once the step covers the remaining 20 degrees, the target comes back as given, 10 rather than
  // 370.
  EXPECT_NEAR(mathf::moveTowardsAngle(350, 10, 50), 10, 1e-4f);
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
  EXPECT_EQ(mathf::moveTowards(0, 10, 3), 3);
  EXPECT_EQ(mathf::moveTowards(0, -10, 3), -3);
  EXPECT_EQ(mathf::moveTowards(9, 10, 3), 10);
  EXPECT_EQ(mathf::moveTowards(10, 10, 3), 10);
}

TEST(Mathf, RepeatAndPingPongHandleNegativeTime) {
  EXPECT_NEAR(mathf::repeat(7, 5), 2, 1e-6f);
  EXPECT_NEAR(mathf::repeat(-1, 5), 4, 1e-6f);
  // The wave has a period of 10: 7 is 2 past the peak at 5, giving 3, and -1 is equivalent to 9,
  // giving 1.
  EXPECT_NEAR(mathf::pingPong(7, 5), 3, 1e-6f);
  EXPECT_NEAR(mathf::pingPong(-1, 5), 1, 1e-6f);
  EXPECT_NEAR(mathf::pingPong(3, 5), 3, 1e-6f);
}

TEST(Mathf, SignOfZeroIsPositiveAndApproximatelyIsRelative) {
  EXPECT_EQ(mathf::sign(0.0f), 1);
  EXPECT_EQ(mathf::sign(-0.0f), 1);
  EXPECT_EQ(mathf::sign(-2.0f), -1);
  EXPECT_TRUE(mathf::approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(mathf::approximately(1.0f, 1.001f));
  // A gap of 0.5 passes here because it is tiny relative to 1e6, while 0.001 next to 1 does not.
  EXPECT_TRUE(mathf::approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(mathf::approximately(0.0f, 0.0f));
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAndIgnoresZeroDt) {
  float velocity = 0;
  float value = 0;
  float highest = 0;
  for (int i = 0; i < 300; ++i) {
    // velocity is passed by reference and carries the motion from step to step, so the same
    // variable must go into each call. 300 steps of 1/60 s give 5 seconds to settle.
    value = mathf::smoothDamp(value, 10, velocity, 0.3f, mathf::infinity, 1.0f / 60.0f);
    highest = std::max(highest, value);
  }
  EXPECT_NEAR(value, 10, 1e-3f);
  EXPECT_LE(highest, 10.0f);

  // Speed limit: after one second at most maxSpeed units were covered.
  velocity = 0;
  value = 0;
  for (int i = 0; i < 60; ++i) value = mathf::smoothDamp(value, 100, velocity, 0.1f, 5, 1.0f / 60.0f);
  EXPECT_LE(value, 5.0f + 1e-3f);

  // A non-zero velocity shows that a zero time step leaves it alone as well as the value.
  velocity = 2;
  EXPECT_EQ(mathf::smoothDamp(3, 10, velocity, 0.3f, mathf::infinity, 0.0f), 3);
  EXPECT_EQ(velocity, 2);
}

}  // namespace
}  // namespace platform
