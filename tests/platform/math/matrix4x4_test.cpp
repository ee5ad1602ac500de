#include "platform/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace platform {
namespace {

TEST(Matrix4x4, TrsMatchesScaleThenQuaternionThenTranslation) {
  const Vector3 position{1, -2, 3};
  const Quaternion rotation = Quaternion::euler(20, 130, -40);
  const Vector3 scale{2, 0.5f, 3};
  const Matrix4x4 m = Matrix4x4::trs(position, rotation, scale);
  const Matrix4x4 composed = Matrix4x4::translate(position) * Matrix4x4::rotation(rotation) * Matrix4x4::scale(scale);
  for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-4, 0.5f, 7}}) {
    const Vector3 expected = rotation * Vector3::scale(p, scale) + position;
    EXPECT_TRUE(near(m.multiplyPoint3x4(p), expected)) << p;
    EXPECT_TRUE(near(m.multiplyPoint(p), expected)) << p;
    EXPECT_TRUE(near(composed.multiplyPoint3x4(p), expected)) << p;
    EXPECT_TRUE(near(m.multiplyVector(p), rotation * Vector3::scale(p, scale))) << p;
  }
  EXPECT_TRUE(near(Matrix4x4::rotation(rotation).multiplyVector(Vector3::forward()), rotation * Vector3::forward()));
}

TEST(Matrix4x4, InverseUndoesTheTransformAndSingularGivesZero) {
  const Matrix4x4 m = Matrix4x4::trs({5, 6, -7}, Quaternion::euler(-30, 75, 10), {1, 2, 4});
  const Matrix4x4 product = m * m.inverse();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Matrix4x4::identity().m[i], 1e-5f) << i;
  EXPECT_TRUE(near(m.inverse().multiplyPoint(m.multiplyPoint({1, 2, 3})), {1, 2, 3}));
  EXPECT_NEAR(m.determinant(), 8, 1e-4f);
  EXPECT_EQ(Matrix4x4::scale({1, 0, 1}).inverse(), Matrix4x4::zero());
  // A rotation's inverse is its transpose.
  const Matrix4x4 r = Matrix4x4::rotation(Quaternion::euler(10, 20, 30));
  const Matrix4x4 rt = r.transpose(), ri = r.inverse();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(rt.m[i], ri.m[i], 1e-5f) << i;
}

TEST(Matrix4x4, StorageIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::translate({7, 8, 9});
  EXPECT_EQ(t.m[12], 7);
  EXPECT_EQ(t.m[13], 8);
  EXPECT_EQ(t.m[14], 9);
  EXPECT_EQ(t(0, 3), 7);
  EXPECT_EQ(t.column(3).w, 1);
  EXPECT_EQ(t.row(0).w, 7);
}

TEST(Matrix4x4, ViewAndProjectionMapOurWorldToOpenGlClipSpace) {
  // Camera at (0, 0, -10) looking at the origin along +z.
  const Matrix4x4 view = Matrix4x4::lookAt({0, 0, -10}, Vector3::zero());
  EXPECT_TRUE(near(view.multiplyPoint({0, 0, 0}), {0, 0, -10}));  // in front: negative eye z
  EXPECT_TRUE(near(view.multiplyPoint({1, 2, 0}), {1, 2, -10}));  // world right and up stay
  const Matrix4x4 projection = Matrix4x4::perspective(90, 2, 1, 100);
  EXPECT_TRUE(near(projection.multiplyPoint({0, 0, -1}), {0, 0, -1}));   // near plane
  EXPECT_TRUE(near(projection.multiplyPoint({0, 0, -100}), {0, 0, 1}));  // far plane
  EXPECT_TRUE(near(projection.multiplyPoint({2, 1, -1}), {1, 1, -1}));   // frustum corner
  // A turned camera: looking along -x, its right is world +z (a left-handed turn of -90 about
  // up), so a point on the +z side lands right of the screen centre.
  const Matrix4x4 turned = Matrix4x4::lookAt({10, 0, 0}, Vector3::zero());
  const Vector3 onScreen = (projection * turned).multiplyPoint({0, 1, 1});
  EXPECT_NEAR(onScreen.x, 0.05f, 1e-4f);  // x_eye / (aspect * -z_eye) = 1 / (2 * 10)
  EXPECT_NEAR(onScreen.y, 0.1f, 1e-4f);
}

}  // namespace
}  // namespace platform
