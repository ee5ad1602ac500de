// The chase camera settles behind and above its vehicle; the camera button cycles its views.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/packages/chase_camera.h"

namespace platform {
namespace {

WorldOptions bare() {
  WorldOptions o;
  o.readBuildList = false;
  o.frameTime = 0.02f;
  return o;
}

TEST(ChaseCamera, SettlesBehindTheVehicleInEachViewAndTheButtonCyclesThem) {
  World world(bare());
  GameObject& car = world.createObject("Car");
  car.transform().setPosition({10, 0, 5});
  ChaseCamera& chase = world.createObject("Main Camera").addComponent<ChaseCamera>();
  chase.setTarget(&car, 6, 2);

  struct Expected {
    float behind, above;
  };
  // Behind, far behind and above, close in; then round again.
  const Expected views[] = {{6, 2}, {12, 5}, {3.6f, 1}, {6, 2}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    if (i > 0) chase.changeCamera();
    EXPECT_EQ(chase.cameraMode, i % ChaseCamera::kCameraModes);
    world.runFrames(600);
    const Vector3 p = chase.transform().position();
    EXPECT_NEAR(p.x, 10, 0.05f);
    EXPECT_NEAR(5 - p.z, views[i].behind, 0.05f);  // the car faces +z
    EXPECT_NEAR(p.y, views[i].above, 0.05f);
  }
}

}  // namespace
}  // namespace platform
