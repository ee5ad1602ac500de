#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace platform {
namespace {

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
  struct Case {
    Vector3 euler;
    Vector3 in;
    Vector3 out;
  };
  const Case cases[] = {
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},  // x tips forward down
      {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // y turns forward right
      {{0, 90, 0}, Vector3::right(), Vector3::back()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},  // z turns right up
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      // Combined: the order shows, since each pair gives another result in another order.
      {{90, 90, 0}, Vector3::right(), Vector3::back()},     // x then y (y then x: up)
      {{0, 90, 90}, Vector3::right(), Vector3::up()},       // z then y (y then z: back)
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // z then x (x then z: up)
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(near(Quaternion::euler(c.euler) * c.in, c.out)) << "euler " << c.euler << " * " << c.in;
  }
  const Quaternion combined = Quaternion::euler(30, 40, 50);
  const Quaternion composed = Quaternion::euler(0, 40, 0) * Quaternion::euler(30, 0, 0) * Quaternion::euler(0, 0, 50);
  EXPECT_TRUE(sameRotation(combined, composed));
}

TEST(Quaternion, CompositionAppliesRightOperandFirst) {
  const Quaternion yaw = Quaternion::angleAxis(90, Vector3::up());
  const Quaternion pitch = Quaternion::angleAxis(90, Vector3::right());
  // pitch first: forward -> down, yaw leaves down alone.
  EXPECT_TRUE(near((yaw * pitch) * Vector3::forward(), Vector3::down()));
  EXPECT_TRUE(near(yaw * (pitch * Vector3::forward()), Vector3::down()));
  // yaw first: forward -> right, pitch leaves right alone.
  EXPECT_TRUE(near((pitch * yaw) * Vector3::forward(), Vector3::right()));
}

TEST(Quaternion, EulerAnglesInvertsEulerIntoZeroTo360) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},   {{-10, -20, -30}, {350, 340, 330}},
      {{45, 180, 270}, {45, 180, 270}}, {{80, 300, 10}, {80, 300, 10}}, {{370, 0, 0}, {10, 0, 0}},
      {{180, 0, 0}, {0, 180, 180}},  // x beyond 90 comes back as its equivalent
      {{90, 30, 0}, {90, 30, 0}},    // gimbal lock: z folds into y
      {{90, 30, 20}, {90, 10, 0}},      {{-90, 30, 20}, {270, 50, 0}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::euler(c.in);
    const Vector3 e = q.eulerAngles();
    EXPECT_TRUE(near(e, c.out, 0.02f)) << "euler " << c.in << " came back as " << e;
    EXPECT_TRUE(sameRotation(Quaternion::euler(e), q)) << "euler " << c.in;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
  }
}

TEST(Quaternion, LookRotationKeepsWorldUp) {
  struct Case {
    Vector3 forward;
    Vector3 euler;
  };
  const Case cases[] = {
      {Vector3::forward(), {0, 0, 0}}, {Vector3::right(), {0, 90, 0}},
      {Vector3::back(), {0, 180, 0}},  {{0, -1, 1}, {45, 0, 0}},  // looking down tilts about x, not z
      {{5, 0, 5}, {0, 45, 0}},                                    // length does not matter
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(sameRotation(Quaternion::lookRotation(c.forward), Quaternion::euler(c.euler)))
        << "forward " << c.forward;
  }
  const Quaternion q = Quaternion::lookRotation({1, 0.3f, 2});
  EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);  // no roll
  EXPECT_TRUE(near(q * Vector3::forward(), Vector3{1, 0.3f, 2}.normalized()));
  EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
  // Forward parallel to up still faces the direction asked for.
  EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
  // A custom up rolls the result.
  EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right()));
}

TEST(Quaternion, FromToRotationIncludingOppositeDirections) {
  const Vector3 pairs[][2] = {{Vector3::right(), Vector3::up()},
                              {{1, 2, 3}, {-3, 0.5f, 2}},
                              {Vector3::forward(), Vector3::back()},
                              {Vector3::right(), Vector3::left()}};
  for (const auto& p : pairs) {
    const Quaternion q = Quaternion::fromToRotation(p[0], p[1]);
    EXPECT_TRUE(near(q * p[0].normalized(), p[1].normalized())) << p[0] << " -> " << p[1];
  }
}

TEST(Quaternion, LerpTakesTheShortPathAndClamps) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::euler(0, 90, 0);
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};  // same rotation, other hemisphere
  EXPECT_NEAR(Quaternion::angle(a, Quaternion::lerp(a, b, 0.5f)), 45, 1e-3f);
  EXPECT_NEAR(Quaternion::angle(a, Quaternion::lerp(a, negB, 0.5f)), 45, 1e-3f);
  EXPECT_TRUE(sameRotation(Quaternion::lerp(a, b, 3), b));
  EXPECT_TRUE(sameRotation(Quaternion::lerp(a, b, -1), a));
  const Quaternion mid = Quaternion::lerp(a, b, 0.25f);
  EXPECT_NEAR(Quaternion::dot(mid, mid), 1, 1e-5f);
  // Component-wise lerp does not move at constant angular speed, slerp does.
  EXPECT_GT(std::abs(Quaternion::angle(a, mid) - 22.5f), 0.1f);
  EXPECT_NEAR(Quaternion::angle(a, Quaternion::slerp(a, negB, 0.25f)), 22.5f, 1e-3f);
  EXPECT_TRUE(sameRotation(Quaternion::slerp(a, b, 2), b));
}

TEST(Quaternion, RotateTowardsInverseAndAngle) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::angle(a, Quaternion::rotateTowards(a, b, 30)), 30, 1e-3f);
  EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(a, b, 200), b));
  const Quaternion q = Quaternion::euler(12, 34, 56);
  EXPECT_TRUE(sameRotation(q * Quaternion::inverse(q), a));
  EXPECT_TRUE(near(Quaternion::inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));
  EXPECT_NEAR(Quaternion::angle(a, Quaternion::angleAxis(70, {0, 5, 0})), 70, 1e-3f);
  float deg = 0;
  Vector3 axis;
  Quaternion::angleAxis(70, {0, 0, -2}).toAngleAxis(deg, axis);
  EXPECT_NEAR(deg, 70, 1e-3f);
  EXPECT_TRUE(near(axis, Vector3::back()));
  EXPECT_EQ(Quaternion::angleAxis(50, Vector3::zero()), Quaternion::identity());
  EXPECT_EQ((Quaternion{0, 0, 0, 0}).normalized(), Quaternion::identity());
}

}  // namespace
}  // namespace platform
