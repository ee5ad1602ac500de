// The primitive meshes have the sizes scene authors expect and normals that face outwards.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/math/vector3.h"
#include "platform/render/primitive_mesh.h"

using namespace platform;

// Each shape is checked by folding its vertices into a bounding box and comparing that with the
// case's corners.
TEST(PrimitiveMesh, SizesAndOutwardUnitNormals) {
  struct Case {
    PrimitiveType type;
    Vector3 min, max;
    // For a flat shape through the origin, the dot product of normal and position is 0 whichever
    // way the normal points, so the flat cases leave this false and have their direction checked
    // after the loop.
    bool closed;  // every normal points away from the centre
  } cases[] = {
      {PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
      {PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
      {PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}, false},
      {PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false},
  };
  for (const Case& c : cases) {
    std::vector<MeshVertex> v = buildPrimitive(c.type);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.size() % 3, 0u);
    // The bounds start inverted, so the first vertex replaces both.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& m : v) {
      Vector3 p{m.position[0], m.position[1], m.position[2]}, n{m.normal[0], m.normal[1], m.normal[2]};
      lo = Vector3::min(lo, p);
      hi = Vector3::max(hi, p);
      EXPECT_NEAR(n.magnitude(), 1, 1e-4) << primitiveName(c.type);
      if (c.closed) {
        // This works because the closed shapes are convex and centred on the origin: a cube corner
        // at x = 0.5 with normal (1, 0, 0) gives 0.5, while a flipped normal gives -0.5.
        EXPECT_GE(Vector3::dot(n, p), -1e-4) << primitiveName(c.type);
      }
      EXPECT_TRUE(m.uv[0] >= 0 && m.uv[0] <= 1 && m.uv[1] >= 0 && m.uv[1] <= 1) << primitiveName(c.type);
    }
    for (int i = 0; i < 3; ++i) {
      float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
      float el[3] = {c.min.x, c.min.y, c.min.z}, eh[3] = {c.max.x, c.max.y, c.max.z};
      EXPECT_NEAR(l[i], el[i], 1e-4) << primitiveName(c.type) << " axis " << i;
      EXPECT_NEAR(h[i], eh[i], 1e-4) << primitiveName(c.type) << " axis " << i;
    }
  }
  // The plane faces up and the quad faces the default camera (-z).
  EXPECT_EQ(buildPrimitive(PrimitiveType::Plane)[0].normal[1], 1);
  EXPECT_EQ(buildPrimitive(PrimitiveType::Quad)[0].normal[2], -1);
}
