// The scene model the renderer reads: which camera is the main one, where it puts points on the
// screen, and mesh renderers as scene files give them.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/temp_assets.h"
#include "platform/core/camera.h"
#include "platform/core/light.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/scene_error.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

using namespace platform;

namespace {

// With no assets folder and no build list to read, a world holds just the objects that the test
// creates.
WorldOptions bare() {
  WorldOptions o;
  o.assetsDir = "/nonexistent-assets";
  o.readBuildList = false;
  return o;
}

}  // namespace

TEST(Camera, MainIsTheEnabledCameraOnAnActiveMainCameraObject) {
  World world(bare());
  GameObject& other = world.createObject("Other");
  other.addComponent<Camera>();
  EXPECT_EQ(Camera::main(world), nullptr) << "untagged cameras are not the main one";

  // This object is made before the real one, so a search that overlooked inactive objects' state
  // would return its camera.
  GameObject& hidden = world.createObject("Hidden");
  hidden.setTag("MainCamera");
  hidden.addComponent<Camera>();
  hidden.setActive(false);
  GameObject& main = world.createObject("Main Camera");
  main.setTag("MainCamera");
  // The disabled camera comes first on the same object, so the search has to go on to the next
  // component instead of stopping at the first.
  Camera& off = main.addComponent<Camera>();
  off.setEnabled(false);
  Camera& on = main.addComponent<Camera>();
  EXPECT_EQ(Camera::main(world), &on);
  on.setEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

// A cut-scene camera switched on beside the main one is what the screen shows.
TEST(Camera, TheShownCameraIsTheDeepestThenTheOneThatIsNotMain) {
  World world(bare());
  EXPECT_EQ(Camera::shown(world), nullptr);
  GameObject& main = world.createObject("Main Camera");
  main.setTag("MainCamera");
  Camera& mainCam = main.addComponent<Camera>();
  EXPECT_EQ(Camera::shown(world), &mainCam);

  GameObject& story = world.createObject("StoryCamera");
  // The tag is deliberately not MainCamera, as the tie at equal depth is decided by which camera
  // is not the main one.
  story.setTag("Camera");
  Camera& storyCam = story.addComponent<Camera>();
  EXPECT_EQ(Camera::shown(world), &storyCam) << "equal depth: the cut-scene camera draws last";
  mainCam.depth = 1;
  EXPECT_EQ(Camera::shown(world), &mainCam) << "a higher depth draws on top";
  // The depths are made equal again, so the main camera wins next only because the other object is
  // inactive.
  mainCam.depth = 0;
  story.setActive(false);
  EXPECT_EQ(Camera::shown(world), &mainCam);
  mainCam.setEnabled(false);
  EXPECT_EQ(Camera::shown(world), nullptr);
}

// Left-handed world, x right, y up, z forward: the camera must not mirror the picture.
TEST(Camera, WorldPointsLandWhereTheCameraSeesThem) {
  World world(bare());
  GameObject& g = world.createObject("Main Camera");
  Camera& cam = g.addComponent<Camera>();
  // Unturned, the camera looks along +z, so points at z 0 lie 10 ahead and the one at z -20 lies
  // 10 behind.
  g.transform().setPosition({0, 1, -10});
  struct Case {
    Vector3 point;
    const char* where;
    bool right, left, above, below;
    float distance;
  } cases[] = {
      {{0, 1, 0}, "ahead", false, false, false, false, 10}, {{3, 1, 0}, "right", true, false, false, false, 10},
      {{-3, 1, 0}, "left", false, true, false, false, 10},  {{0, 4, 0}, "up", false, false, true, false, 10},
      {{0, -2, 0}, "down", false, false, false, true, 10},  {{0, 1, -20}, "behind", false, false, false, false, -10},
  };
  for (const Case& c : cases) {
    // The result holds pixels in x and y, with y growing upwards, and the distance along the view
    // in z. The screen centre is 640, 360, and the checks below allow one pixel around it.
    Vector3 s = cam.worldToScreenPoint(c.point, 1280, 720);
    EXPECT_NEAR(s.z, c.distance, 1e-3) << c.where;
    // A point behind the camera has no useful place on the screen, so only its negative distance
    // is checked.
    if (c.distance < 0) continue;
    EXPECT_EQ(s.x > 641, c.right) << c.where << " x " << s.x;
    EXPECT_EQ(s.x < 639, c.left) << c.where << " x " << s.x;
    EXPECT_EQ(s.y > 361, c.above) << c.where << " y " << s.y;
    EXPECT_EQ(s.y < 359, c.below) << c.where << " y " << s.y;
  }
  // The vertical field of view: a point at half its angle sits on the top edge.
  float half = cam.fieldOfView * 0.5f * 3.14159265f / 180;
  // At distance 10 the top edge is 10 * tan(half) above the camera's height of 1. With a field of
  // 60 degrees, for example, that is about 5.77 above it.
  EXPECT_NEAR(cam.worldToScreenPoint({0, 1 + 10 * std::tan(half), 0}, 1280, 720).y, 720, 0.5);

  // Turned to look along +x, a point on +x is straight ahead.
  g.transform().setEulerAngles({0, 90, 0});
  // The camera still stands at x 0, z -10, so this point is 10 away along +x and lands in the
  // middle.
  Vector3 ahead = cam.worldToScreenPoint({10, 1, -10}, 1280, 720);
  EXPECT_NEAR(ahead.x, 640, 0.5);
  EXPECT_NEAR(ahead.z, 10, 1e-3);
}

TEST(Light, SunIsTheFirstEnabledDirectionalLightAndShinesAlongItsForward) {
  World world(bare());
  // The point light is created first and is the only light at this stage, so a search that ignored
  // the type would return it.
  world.createObject("Point").addComponent<Light>().type = LightType::Point;
  EXPECT_EQ(Light::sun(world), nullptr);
  GameObject& g = world.createObject("Sun");
  Light& sun = g.addComponent<Light>();
  // A pitch of 90 degrees swings forward from +z to -y.
  g.transform().setEulerAngles({90, 0, 0});
  EXPECT_EQ(Light::sun(world), &sun);
  EXPECT_NEAR(sun.direction().y, -1, 1e-5) << "pitched down 90 degrees, it shines straight down";
}

// Scenes are loaded here from files in a temporary assets folder. SetUp writes a build list that
// maps "S" to one scene file, scene() fills that file, and a world made from options() loads it.
// So scene() has to run before loadSceneNow.
class MeshRendererScene : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_ / "build.json") << R"({"scenes": [{"name": "S", "file": "scenes/s.scene.json"}]})";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void scene(const std::string& components) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a world reads it. Each call overwrites the previous scene.
    std::ofstream(dir_ / "scenes/s.scene.json")
        << R"({"objects": [{"name": "Box", "components": [)" << components << "]}]}";
  }
  WorldOptions options() {
    WorldOptions o;
    o.assetsDir = dir_.string();
    return o;
  }
  testsupport::TempAssets assets_{"render-model"};
  // This refers into assets_, which therefore has to be declared, and so constructed, before it.
  const std::filesystem::path& dir_ = assets_.dir();
};

TEST_F(MeshRendererScene, PrimitivesByNameOrNumber) {
  // The values are pasted into the scene as raw JSON, so names carry their own quotes while 2 is a
  // number. The capital in "Sphere" shows that case does not matter.
  struct Case {
    const char* value;
    PrimitiveType expected;
  } cases[] = {{"\"cube\"", PrimitiveType::Cube},       {"\"Sphere\"", PrimitiveType::Sphere},
               {"\"capsule\"", PrimitiveType::Capsule}, {"\"cylinder\"", PrimitiveType::Cylinder},
               {"\"plane\"", PrimitiveType::Plane},     {"\"quad\"", PrimitiveType::Quad},
               {"2", PrimitiveType::Cylinder}};
  for (const Case& c : cases) {
    scene(std::string(R"({"type": "MeshRenderer", "color": [1, 0, 0], "texture": "t.png", "primitive": )") + c.value +
          "}");
    World world(options());
    ASSERT_TRUE(world.loadSceneNow("S")) << c.value;
    auto* r = world.findObjectOfType<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->primitive, c.expected) << c.value;
    // The file gives three colour components, and alpha is filled in as 1.
    EXPECT_EQ(r->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(r->textureName, "t.png");
  }
}

TEST_F(MeshRendererScene, BadPrimitiveIsALoadErrorNamingFileObjectAndField) {
  // The cases are an unknown name, a number on either side of the accepted range and a value that
  // is neither name nor number.
  for (const char* bad : {"\"cone\"", "6", "-1", "true"}) {
    scene(std::string(R"({"type": "MeshRenderer", "primitive": )") + bad + "}");
    World world(options());
    // Capturing has to start before the load, because the load error is read from the log
    // afterwards.
    world.log().capture();
    EXPECT_FALSE(world.loadSceneNow("S")) << bad;
    // One single line must hold the file, the object and the field; the three spread over several
    // lines would not count.
    bool named = false;
    for (const auto& line : world.log().capture().lines())
      named |= line.find("s.scene.json") != std::string::npos && line.find("Box") != std::string::npos &&
               line.find("primitive") != std::string::npos;
    EXPECT_TRUE(named) << bad;
  }
}
