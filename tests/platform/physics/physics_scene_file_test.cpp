// Physics components read from scene files: fields of every kind, and the errors of bad ones.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/temp_assets.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/physics/backend/physics_body.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace platform {
namespace {

// Writes a small set of JSON assets to a temporary directory, loads the scene through a World and
// checks the resulting components or the logged error. SetUp writes build.json, which maps the
// name "S" to its file, and options() then writes the scene text to that path. So options() has to
// run before loadSceneNow("S"), which the tests ensure by calling it in the World's constructor
// argument.
class PhysicsSceneFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The unnamed stream closes at the end of the statement, so the file is flushed before a World
    // reads it.
    std::ofstream(dir_ / "build.json") << R"({"scenes": [{"name": "S", "file": "scenes/S.scene.json"}]})";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  WorldOptions options(const std::string& scene) {
    // Opening truncates the file, so each call replaces the previous scene. An ofstream creates no
    // directories: "scenes" must already exist under dir_.
    std::ofstream(dir_ / "scenes/S.scene.json") << scene;
    WorldOptions o;
    o.assetsDir = dir_.string();
    o.frameTime = 0.02;
    return o;
  }
  testsupport::TempAssets assets_{"physics-scene"};
  // Initialised from assets_, so it must stay declared after it.
  const std::filesystem::path& dir_ = assets_.dir();
};

TEST_F(PhysicsSceneFile, BodiesJointsAndWheelsTakeTheirSceneFields) {
  // The fan has no gravity or angular drag and a unit inertia, so a force of 20 reaches 45
  // degrees/s (0.785 rad/s) in about 0.04 s. The wheel centres start at 0.8 - 0.2 = 0.6 m, with
  // their rims 0.3 m above the ground.
  World world(options(R"({"objects": [
    {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "size": [50, 2, 50]}]},
    {"name": "Fan", "position": [0, 5, 0], "components": [
      {"type": "BoxCollider", "size": [2, 0.1, 0.2]},
      {"type": "Rigidbody", "mass": 3, "useGravity": false, "angularDrag": 0, "inertiaTensor": [1, 1, 1]},
      {"type": "HingeJoint", "axis": [0, 1, 0], "useMotor": true,
       "motor": {"targetVelocity": 45, "force": 20}}]},
    {"name": "Cart", "position": [10, 0.8, 0], "components": [
      {"type": "BoxCollider", "size": [1, 0.4, 2]},
      {"type": "Rigidbody", "mass": 200, "centerOfMass": [0, -0.3, 0], "maxAngularVelocity": 50}],
     "children": [
      {"name": "W1", "position": [-0.5, -0.2, 0.8], "components": [{"type": "WheelCollider", "radius": 0.3,
        "suspensionSpring": {"spring": 20000, "damper": 2000, "targetPosition": 0.5}}]},
      {"name": "W2", "position": [0.5, -0.2, 0.8], "components": [{"type": "WheelCollider", "radius": 0.3}]},
      {"name": "W3", "position": [-0.5, -0.2, -0.8], "components": [{"type": "WheelCollider", "radius": 0.3}]},
      {"name": "W4", "position": [0.5, -0.2, -0.8], "components": [{"type": "WheelCollider", "radius": 0.3,
        "forwardFriction": {"stiffness": 2}}]}]}
  ]})"));
  ASSERT_TRUE(world.loadSceneNow("S"));
  // 60 frames of 0.02 s are 1.2 s, time for the motor to reach its target and the cart to drop
  // onto its wheels.
  world.runFrames(60);
  auto* fan = world.find("Fan")->getComponent<HingeJoint>();
  EXPECT_NEAR(fan->velocity(), 45, 1);
  auto* cart = world.find("Cart")->getComponent<Rigidbody>();
  ASSERT_NE(cart->body(), nullptr);
  EXPECT_EQ(cart->body()->centerOfMass(), (Vector3{0, -0.3f, 0}));
  EXPECT_FLOAT_EQ(cart->body()->maxAngularVelocity(), 50);
  auto* w1 = world.find("Cart/W1")->getComponent<WheelCollider>();
  EXPECT_FLOAT_EQ(w1->suspensionSpring.spring, 20000);
  EXPECT_TRUE(w1->isGrounded());
  EXPECT_FLOAT_EQ(world.find("Cart/W4")->getComponent<WheelCollider>()->forwardFriction.stiffness, 2);
}

TEST_F(PhysicsSceneFile, UnknownOrMistypedMembersNameTheFieldAndTheMember) {
  struct Case {
    const char* component;
    const char* message;
  };
  // One case per kind of error: an unknown key, a member of the wrong type, and a field that is no
  // object at all.
  const Case cases[] = {
      {R"({"type": "HingeJoint", "motor": {"speed": 1}})",
       "scenes/S.scene.json: object 'A': field 'HingeJoint.motor': unknown member 'speed' of JointMotor"},
      {R"({"type": "HingeJoint", "limits": {"min": "low"}})",
       "scenes/S.scene.json: object 'A': field 'HingeJoint.limits': member 'min' expects a number"},
      {R"({"type": "WheelCollider", "sidewaysFriction": 3})",
       "scenes/S.scene.json: object 'A': field 'WheelCollider.sidewaysFriction': expected an object "
       "(WheelFrictionCurve), got a number"},
  };
  for (const auto& c : cases) {
    World world(options(std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "]}]}"));
    auto& log = world.log().capture();
    EXPECT_FALSE(world.loadSceneNow("S"));
    // Stops before indexing an empty log, and also fails if one mistake is reported twice.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], c.message);
  }
}

}  // namespace
}  // namespace platform
