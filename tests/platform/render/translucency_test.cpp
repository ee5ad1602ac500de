// Translucent shapes let what lies behind them show through, whatever order the scene lists them
// in: a zone mark listed before the car parked behind it must not hide the car.
#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/mesh_renderer.h"
#include "window_fixture.h"

using namespace platform;

namespace {

GameObject& shapeAt(World& world, const char* name, Vector3 at, Vector3 size, Color color) {
  GameObject& g = world.createObject(name);
  g.transform().setPosition(at);
  g.transform().setLocalScale(size);
  auto& r = g.addComponent<MeshRenderer>();
  r.primitive = PrimitiveType::Cube;
  r.color = color;
  return g;
}

}  // namespace

TEST_F(WindowFixture, TranslucentShapesDrawnFirstDoNotHideWhatIsBehindThem) {
  OPEN_OR_SKIP();
  // Right of the fixture's red box: a half-transparent green pane, listed first, on the line of
  // sight to an opaque yellow block listed after it.
  shapeAt(*world_, "Pane", {2.4f, 1, -4}, {2, 2, 0.1f}, {0, 1, 0, 0.5f});
  shapeAt(*world_, "Block", {4, 1, 0}, {2, 2, 2}, {1, 1, 0, 1});
  frame();
  Texture shot = frame();

  Vector3 p = Camera::main(*world_)->worldToScreenPoint({2.4f, 1, -4}, 1280, 720);
  ASSERT_GT(p.z, 0);
  Rgba32 seen = shot.getPixel(static_cast<int>(p.x), 720 - static_cast<int>(p.y));
  // Green over the sky comes out near (12, 157, 32); over the yellow block it has red in it and
  // no blue.
  EXPECT_GT(seen.r, 40) << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
  EXPECT_LT(seen.b, 16) << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
  EXPECT_GT(seen.g, seen.r) << "the pane still tints it";
}
