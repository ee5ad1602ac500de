// The first-person player: walking relative to where it looks, walls, the look's limits, and
// its death reaching what the scene bound to it, once.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/temp_assets.h"
#include "platform/core/camera.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/packages/first_person_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"

namespace platform {

// What a level binds the death to.
class DeathCounter : public Component {
 public:
  // A count rather than a flag, so that a death raised twice shows as 2.
  int calls = 0;
  void Failed() { ++calls; }
};
// The scene text in FirstPersonDeath names this type and "Failed" as strings, so a rename here has
// to be made there too, or the binding no longer finds its method.
REGISTER_COMPONENT(DeathCounter, Component) { t.operation("Failed", &DeathCounter::Failed); }

namespace {

WorldOptions stepPerFrame() {
  WorldOptions o;
  o.readBuildList = false;
  // 50 frames to the second: runFrames(25) is half a second.
  o.frameTime = 0.02;
  return o;
}

// A player on flat ground, built in code without a scene. The world is declared before input
// because input's initialiser asks it for the system, and members are initialised in the order
// they are declared.
struct Walker {
  World world{stepPerFrame()};
  Input& input = world.system<Input>();
  GameObject* player = nullptr;
  FirstPersonPlayer* fp = nullptr;
  GameObject* eyes = nullptr;

  Walker() {
    GameObject& ground = world.createObject("Ground");
    // The box is 2 high and centred at -1, which puts the ground's top at y = 0.
    ground.transform().setPosition({0, -1, 0});
    ground.addComponent<BoxCollider>().size = {200, 2, 200};
    player = &world.createObject("Player");
    player->transform().setPosition({0, 1, 0});
    auto& capsule = player->addComponent<CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    player->addComponent<Rigidbody>().mass = 70;
    fp = &player->addComponent<FirstPersonPlayer>();
    eyes = &world.createObject("Eyes", player);
    eyes->transform().setLocalPosition({0, 0.7f, 0});
    eyes->addComponent<Camera>();
    world.runFrames(25);  // standing
  }
  // One frame of mouse motion.
  void look(float x, float y) {
    // A virtual axis keeps its value until it is set again, so both are put back to 0 after the
    // one frame; otherwise every later frame would go on turning the view.
    input.setVirtualAxis("Mouse X", x);
    input.setVirtualAxis("Mouse Y", y);
    world.runFrames(1);
    input.setVirtualAxis("Mouse X", 0);
    input.setVirtualAxis("Mouse Y", 0);
  }
  Vector3 position() const { return player->transform().position(); }
};

TEST(FirstPersonPlayer, WalksAtWalkSpeedRelativeToWhereItFaces) {
  struct Case {
    const char* name;
    float yaw, horizontal, vertical;
    Vector3 direction;
  };
  // Directions are in world space. Yaw 90 turns forward from +z to +x; yaw -90 faces -x, so
  // walking back also goes to +x. The diagonal has 0.7071 on each axis, a length of 1, so both
  // keys together must cover the same distance as one.
  const Case cases[] = {
      {"forward", 0, 0, 1, {0, 0, 1}},
      {"strafe right", 0, 1, 0, {1, 0, 0}},
      {"forward after turning right", 90, 0, 1, {1, 0, 0}},
      {"back after turning left", -90, 0, -1, {1, 0, 0}},
      {"diagonal is no faster", 0, 1, 1, {0.7071f, 0, 0.7071f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walker w;
    // Dividing by the sensitivity gives the mouse motion that turns by exactly yaw degrees in one
    // frame: at 2 degrees per unit, 90 takes 45 units.
    w.look(c.yaw / w.fp->lookSensitivity, 0);
    const Vector3 start = w.position();
    w.input.setVirtualAxis("Horizontal", c.horizontal);
    w.input.setVirtualAxis("Vertical", c.vertical);
    w.world.runSeconds(2);
    const Vector3 moved = w.position() - start;
    // Two seconds at full walking speed; the tolerance of 0.15 m leaves room for getting up to
    // speed.
    const Vector3 expected = c.direction * (w.fp->walkSpeed * 2);
    EXPECT_NEAR(moved.x, expected.x, 0.15f);
    EXPECT_NEAR(moved.z, expected.z, 0.15f);
    EXPECT_NEAR(moved.y, 0, 0.02f);
    EXPECT_GT(w.player->transform().up().y, 0.999f);  // upright throughout
  }
}

TEST(FirstPersonPlayer, WallStopsTheWalk) {
  Walker w;
  GameObject& wall = w.world.createObject("Wall");
  // The wall is 1 deep, so its near face is at 3.5 - 0.5 = 3.
  wall.transform().setPosition({0, 1, 3.5f});
  wall.addComponent<BoxCollider>().size = {10, 4, 1};
  w.input.setVirtualAxis("Vertical", 1);
  w.world.runSeconds(3);
  // The wall's face is at z = 3; the capsule's radius keeps the centre 0.4 m from it.
  EXPECT_LE(w.position().z, 3 - 0.4f + 0.02f);
  // The lower bound shows that the player got as far as the wall, so the upper one is not met
  // merely by standing still.
  EXPECT_GT(w.position().z, 2.4f);
  EXPECT_GT(w.player->transform().up().y, 0.999f);
}

TEST(FirstPersonPlayer, LookTurnsTheBodyTiltsTheCameraAndStopsAtTheLimit) {
  Walker w;
  w.look(10, 0);
  // 10 units at a sensitivity of 2 make 20 degrees.
  EXPECT_NEAR(w.fp->yaw, 20, 1e-3f);
  EXPECT_NEAR(w.player->transform().eulerAngles().y, 20, 0.01f);
  w.look(0, 10);  // up
  // Pitch is negative when looking up and positive when looking down.
  EXPECT_NEAR(w.fp->pitch, -20, 1e-3f);
  // 1000 units would be 2000 degrees, far past either limit. The second pass swings from one limit
  // right to the other, and the exact comparison needs the clamp to give the limit itself.
  for (float y : {1000.0f, -1000.0f}) {
    w.look(0, y);
    EXPECT_EQ(w.fp->pitch, y > 0 ? -80 : 80);
    // The camera pitches, the body does not.
    const Vector3 view = w.eyes->transform().forward();
    // The forward vector's y is -sin(pitch): at pitch -80 it is 0.985, and asin(-0.985) is -80
    // degrees again. 57.29578 turns radians into degrees.
    EXPECT_NEAR(std::asin(-view.y) * 57.29578f, w.fp->pitch, 0.05f);
    EXPECT_GT(w.player->transform().up().y, 0.999f);
  }
}

// Loads the player from a scene file, so that the death goes through a binding resolved by object,
// component and method name.
class FirstPersonDeath : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stream is a temporary, closed and flushed at the end of its statement, so the file is
    // complete before the world reads it.
    std::ofstream(dir_ / "build.json") << R"({"scenes": [{"name": "S", "file": "scenes/S.scene.json"}]})";
    // A ledge: ground only where the player starts; the mission's counter bound to the death.
    std::ofstream(dir_ / "scenes/S.scene.json") << R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "DeathCounter"}]},
      {"name": "Ledge", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "size": [4, 2, 4]}]},
      {"name": "Player", "position": [0, 1, 0], "components": [
        {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8},
        {"type": "Rigidbody", "mass": 70},
        {"type": "FirstPersonPlayer", "deathHeight": -5,
         "onDeath": [{"target": "Main Camera", "component": "DeathCounter", "method": "Failed"}]}],
       "children": [{"name": "Eyes", "position": [0, 0.7, 0], "components": [{"type": "Camera"}]}]}
    ]})";
    WorldOptions o;
    o.assetsDir = dir_.string();
    o.frameTime = 0.02;
    world_ = std::make_unique<World>(o);
    // A failed load ends the set-up here, before the lookups below dereference what find returns.
    ASSERT_TRUE(world_->loadSceneNow("S"));
    counter_ = world_->find("Main Camera")->getComponent<DeathCounter>();
    player_ = world_->find("Player")->getComponent<FirstPersonPlayer>();
    world_->runFrames(10);
  }
  // Ends the world while its asset directory still exists; counter_ and player_ point into the
  // world and are not to be used after this.
  void TearDown() override { world_.reset(); }
  testsupport::TempAssets assets_{"fp-death"};
  // Refers into assets_, so it has to be declared after it.
  const std::filesystem::path& dir_ = assets_.dir();
  std::unique_ptr<World> world_;
  DeathCounter* counter_ = nullptr;
  FirstPersonPlayer* player_ = nullptr;
};

TEST_F(FirstPersonDeath, KillAndDamageRaiseTheBoundCallOnce) {
  // One hit of 60 must leave the player alive and the second, 120 in total, must kill.
  player_->damage(60);
  EXPECT_EQ(counter_->calls, 0);
  EXPECT_FALSE(player_->dead);
  player_->damage(60);
  EXPECT_EQ(counter_->calls, 1);
  EXPECT_TRUE(player_->dead);
  // Neither a kill nor more damage may raise the call again on a dead player.
  player_->kill();
  player_->damage(10);
  world_->runFrames(10);
  EXPECT_EQ(counter_->calls, 1);
  // Dead: the input moves it no more.
  const Vector3 at = player_->transform().position();
  world_->system<Input>().setVirtualAxis("Vertical", 1);
  world_->runSeconds(1);
  EXPECT_NEAR((player_->transform().position() - at).magnitude(), 0, 0.05f);
}

TEST_F(FirstPersonDeath, FallingBelowTheDeathHeightRaisesItOnce) {
  world_->system<Input>().setVirtualAxis("Vertical", 1);  // off the ledge
  // Falling from about y = 1 to -5 takes some 1.1 s, so after one second the death cannot have
  // come yet, however soon the player left the ledge.
  world_->runSeconds(1);
  EXPECT_EQ(counter_->calls, 0);
  world_->runSeconds(3);
  EXPECT_LT(player_->transform().position().y, -5);
  // The player stays below the height for many frames, and still only the first one counts.
  EXPECT_EQ(counter_->calls, 1);
  EXPECT_TRUE(player_->dead);
}

}  // namespace
}  // namespace platform
