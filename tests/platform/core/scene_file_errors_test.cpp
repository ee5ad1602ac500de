// Scene files the JSON reader refuses for other reasons than syntax (found by fuzzing: a number
// too large for a double escaped the loader and ended the game).
#include <string>

#include <gtest/gtest.h>

#include "platform/core/scene_error.h"
#include "platform/core/scene_loader.h"
#include "scene_fixture.h"

using SceneFileErrors = SceneFixture;

TEST_F(SceneFileErrors, NumberTooLargeIsALoadErrorNamingTheFile) {
  const std::string text = R"({"objects": [{"name": "A", "comment": 1E400}]})";
  try {
    platform::SceneLoader::parseJson(text, "scenes/big.scene.json");
    FAIL() << "no error";
  } catch (const platform::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("scenes/big.scene.json: "), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("number overflow"), std::string::npos) << e.what();
  }

  write("scenes/big.scene.json", text);
  buildList({"big"});
  platform::World world(options());
  world.log().capture();
  EXPECT_FALSE(world.loadSceneNow("big"));
  EXPECT_TRUE(world.loadedScenes().empty());
  ASSERT_EQ(world.log().capture().lines().size(), 1u);
  EXPECT_NE(world.log().capture().lines()[0].find("number overflow"), std::string::npos);
}
