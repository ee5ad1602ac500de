// A batch of rays answers as the physics world's own ray cast does, whether the rays are worked
// out against the triangles in reach or handed to the world.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/physics/backend/physics_scene.h"
#include "platform/physics/backend/raycast_batch.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace platform {
namespace {

WorldOptions stepPerFrame() {
  WorldOptions o;
  o.readBuildList = false;
  o.frameTime = 0.02;
  return o;
}

class RaycastBatchTest : public ::testing::Test {
 protected:
  RaycastBatchTest() {
    // Level ground of 40 x 60 m, a ramp of 10 x 10 m tilted by 25 degrees beside it, a trigger
    // zone over part of the ground and the plane's own body on its layer.
    platform::GameObject& ground = world.createObject("Ground");
    ground.transform().setLocalScale({4, 1, 6});
    ground.addComponent<platform::MeshCollider>().primitive = "plane";
    platform::GameObject& ramp = world.createObject("Ramp");
    ramp.transform().setPosition({12, 1, 0});
    ramp.transform().setRotation(Quaternion::euler(0, 30, 25));
    ramp.addComponent<platform::MeshCollider>().primitive = "plane";
    platform::GameObject& zone = world.createObject("Zone");
    zone.transform().setPosition({-5, 2, 0});
    auto& trigger = zone.addComponent<platform::BoxCollider>();
    trigger.size = {6, 4, 6};
    trigger.isTrigger = true;
    platform::GameObject& plane = world.createObject("Plane");
    plane.transform().setPosition({0, 3, 0});
    plane.addComponent<platform::BoxCollider>().size = {1, 1, 4};
    plane.addComponent<platform::Rigidbody>().useGravity = false;
    plane.setLayer(8);
    world.runFrames(1);
    scene = &world.system<platform::Physics>().scene();
  }

  // Probes from a grid of origins over ground, ramp, zone and body (and from under the ground),
  // straight and slanted, each compared with the world's answer.
  void expectSameAnswers(const RaycastBatch& probe, uint32_t mask) {
    int hits = 0;
    for (float x = -18; x <= 18; x += 1.5f)
      for (float z = -6; z <= 6; z += 1.5f)
        for (Vector3 dir : {Vector3{0, -1, 0}, Vector3{0.4f, -1, 0.3f}, Vector3{-0.2f, -1, -0.7f}, Vector3{0, 1, 0}}) {
          Vector3 origin{x, dir.y > 0 ? -2.0f : 3.2f + 0.05f * z, z};
          platform::PhysicsRayHit expected, got;
          bool want = scene->raycast(origin, dir, 10, expected, mask, false);
          bool have = probe.cast(*scene, origin, dir, 10, mask, got);
          ASSERT_EQ(have, want) << "origin " << x << ", " << z;
          if (!want) continue;
          ++hits;
          EXPECT_NEAR(got.distance, expected.distance, 1e-4f) << x << ", " << z;
          EXPECT_NEAR((got.normal - expected.normal).magnitude(), 0, 1e-5f) << x << ", " << z;
          EXPECT_NEAR((got.point - expected.point).magnitude(), 0, 1e-4f) << x << ", " << z;
          EXPECT_EQ(got.collider, expected.collider) << x << ", " << z;
        }
    EXPECT_GT(hits, 100);
  }

  platform::World world{stepPerFrame()};
  platform::PhysicsScene* scene = nullptr;
};

TEST_F(RaycastBatchTest, TrianglesInReachGiveTheWorldsAnswers) {
  RaycastBatch probe;
  probe.gather(*scene, {-25, -10, -10}, {25, 9, 10}, 1);
  EXPECT_TRUE(probe.direct());  // the trigger and the body on layer 8 cannot be hit
  expectSameAnswers(probe, 1);
  // Probes leaving the gathered box, or on other layers, are the world's to answer.
  RaycastBatch narrow;
  narrow.gather(*scene, {-2, -10, -2}, {2, 4, 2}, 1);
  EXPECT_TRUE(narrow.direct());
  expectSameAnswers(narrow, 1);
}

TEST_F(RaycastBatchTest, AnythingElseInReachLeavesTheProbesToTheWorld) {
  struct Case {
    const char* what;
    uint32_t mask;
    bool addBox;
  } cases[] = {
      {"the body's layer is probed", 1u | (1u << 8), false},
      {"a static box stands on the ground", 1, true},
  };
  for (auto& c : cases) {
    if (c.addBox) {
      platform::GameObject& crate = world.createObject("Crate");
      crate.transform().setPosition({6, 0.5f, 3});
      crate.addComponent<platform::BoxCollider>().size = {1, 1, 1};
      world.runFrames(1);
    }
    RaycastBatch probe;
    probe.gather(*scene, {-25, -10, -10}, {25, 9, 10}, c.mask);
    EXPECT_FALSE(probe.direct()) << c.what;
    expectSameAnswers(probe, c.mask);
  }
}

}  // namespace
}  // namespace platform
