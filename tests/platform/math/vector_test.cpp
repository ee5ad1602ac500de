/*
 * Checks Vector2, Vector3, Vector4 and Color arithmetic on small inputs whose results can be
 * worked out by hand. Exact equality is used where the expected components should come out
 * exactly, and near where roots or divisions may round. The degenerate cases matter most:
 * zero-length input and zero time steps must give defined values rather than NaN.
 */
#include <gtest/gtest.h>

#include "math_expect.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {
namespace {

TEST(Vector, NormalisingZeroGivesZero) {
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  // A length of 1e-7 already counts as zero; dividing by it would blow noise up into a unit
  // direction.
  EXPECT_EQ((Vector3{1e-7f, 0, 0}).normalized(), Vector3::zero());
  EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
  EXPECT_EQ(Vector4::zero().normalized(), Vector4::zero());
  Vector3 v{3, 0, 4};
  v.normalize();
  EXPECT_TRUE(near(v, {0.6f, 0, 0.8f}, 1e-6f));
  // A zero vector has no direction, so the angle is defined as 0 and projecting onto it gives
  // zero.
  EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::up()), 0);
  EXPECT_EQ(Vector3::project(Vector3::one(), Vector3::zero()), Vector3::zero());
}

TEST(Vector, CrossAndSignedAngleFollowTheLeftHandedFrame) {
  EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up());
  // Positive means the turn from the first to the second vector agrees with the axis: forward x
  // right is up, so this is +90 about up, and left gives -90.
  EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
  EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4f);
  EXPECT_NEAR(Vector3::angle(Vector3::forward(), Vector3::back()), 180, 1e-4f);
  EXPECT_NEAR(Vector3::angle({1, 0, 0}, {1, 1, 0}), 45, 1e-4f);
  // In 2D the positive sense is from right towards up.
  EXPECT_NEAR(Vector2::signedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
  EXPECT_NEAR(Vector2::signedAngle(Vector2::up(), Vector2::right()), -90, 1e-4f);
}

TEST(Vector, InterpolationClampsAndMoveTowardsStopsAtTarget) {
  const Vector3 a{0, 0, 0}, b{10, 0, 0};
  EXPECT_EQ(Vector3::lerp(a, b, 0.25f), (Vector3{2.5f, 0, 0}));
  EXPECT_EQ(Vector3::lerp(a, b, 1.5f), b);
  EXPECT_EQ(Vector3::lerp(a, b, -1), a);
  EXPECT_EQ(Vector3::lerpUnclamped(a, b, 1.5f), (Vector3{15, 0, 0}));
  EXPECT_EQ(Vector3::moveTowards(a, b, 4), (Vector3{4, 0, 0}));
  EXPECT_EQ(Vector3::moveTowards(a, b, 40), b);
  EXPECT_EQ(Vector2::moveTowards({0, 0}, {0, 3}, 1), (Vector2{0, 1}));
  EXPECT_EQ(Vector4::lerp({0, 0, 0, 0}, {4, 4, 4, 4}, 2), (Vector4{4, 4, 4, 4}));
  EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 2), Color::white());
  // Alpha is interpolated along with the colour channels.
  EXPECT_EQ(Color::lerp(Color::clear(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(Vector, ProjectionReflectionAndClamp) {
  const Vector3 v{3, 4, 5};
  // The axis need not be unit length: dot 8 over squared length 4 is 2, and 2 * (0, 2, 0) = (0, 4,
  // 0).
  EXPECT_TRUE(near(Vector3::project(v, {0, 2, 0}), {0, 4, 0}));
  EXPECT_TRUE(near(Vector3::projectOnPlane(v, Vector3::up()), {3, 0, 5}));
  // v - 2 * dot(v, n) * n with a dot of -1 flips only y.
  EXPECT_TRUE(near(Vector3::reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
  EXPECT_TRUE(near(Vector3::clampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
  EXPECT_EQ(Vector3::clampMagnitude({0, 0, 1}, 2), (Vector3{0, 0, 1}));
  EXPECT_EQ(Vector3::scale({1, 2, 3}, {2, 3, 4}), (Vector3{2, 6, 12}));
  EXPECT_EQ(Vector3::min({1, 5, 3}, {2, 3, 4}), (Vector3{1, 3, 3}));
  EXPECT_EQ(Vector3::max({1, 5, 3}, {2, 3, 4}), (Vector3{2, 5, 4}));
  EXPECT_FLOAT_EQ(Vector3::distance({1, 1, 1}, {1, 4, 5}), 5);
}

TEST(Vector, SmoothDampReachesTargetWithoutOvershootAndIgnoresZeroDt) {
  Vector3 velocity;
  Vector3 position;
  const Vector3 target{4, 0, -3};
  for (int i = 0; i < 300; ++i) {
    position = Vector3::smoothDamp(position, target, velocity, 0.2f, mathf::infinity, 1.0f / 60.0f);
    // The dot product is negative short of the target (-25 at the origin), zero on it and positive
    // beyond it, so this bounds overshoot at every step. ASSERT stops at the first bad one.
    ASSERT_LE(Vector3::dot(position - target, target), 1e-4f) << "overshot at step " << i;
  }
  EXPECT_TRUE(near(position, target, 1e-3f));
  velocity = {1, 0, 0};
  // The target differs from the position and the velocity is non-zero, so a change to either would
  // show.
  EXPECT_EQ(Vector3::smoothDamp(position, Vector3::zero(), velocity, 0.2f, 10, 0), position);
  EXPECT_EQ(velocity, (Vector3{1, 0, 0}));
}

TEST(Vector, ComponentAccessAndArithmetic) {
  Vector3 v{1, 2, 3};
  v[1] = 7;
  EXPECT_EQ(v[0] + v[1] + v[2], 11);
  v += {1, 1, 1};
  v *= 2;
  // (1, 7, 3) plus 1 is (2, 8, 4), doubled (4, 16, 8).
  EXPECT_EQ(v, (Vector3{4, 16, 8}));
  EXPECT_EQ(-v / 4, (Vector3{-1, -4, -2}));
  EXPECT_NE(v, Vector3::zero());
  Vector4 h = Vector4::fromVector3(v, 1);
  EXPECT_EQ(h[3], 1);
  EXPECT_EQ(h.xyz(), v);
}

}  // namespace
}  // namespace platform
