// Models made of solids: what a model file builds, the faults it names, and every model the
// scenes name builds.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/render/model_mesh.h"

using namespace platform;

TEST(ModelMesh, PartsArePlacedSizedAndColouredAsGiven) {
  ModelMesh m;
  std::string error;
  ASSERT_TRUE(buildModel(R"({"parts": [
      {"shape": "box", "position": [0, 1, 0], "size": [2, 2, 4], "color": "paint", "shade": 0.5},
      {"shape": "cylinder", "position": [3, 0.5, 0], "size": [1, 0.2, 1], "rotation": [0, 0, 90],
       "color": [0.1, 0.2, 0.3], "finish": "glow"}]})",
                         m, error))
      << error;
  // The box is centred on its position: x runs from -1 to 1, y from 0 to 2 and z from -2 to 2. The
  // turned cylinder covers y from 0 to 1, so it does not move the lower bound.
  EXPECT_EQ(m.boundsMin[0], -1);
  EXPECT_NEAR(m.boundsMax[0], 3.1f, 1e-4);  // the cylinder turned onto its side: 0.2 across x
  EXPECT_EQ(m.boundsMin[1], 0);
  EXPECT_EQ(m.boundsMax[2], 2);
  // Three vertices make a triangle, so a remainder would mean a broken one.
  ASSERT_EQ(m.vertices.size() % 3, 0u);
  // Vertices follow the order of the parts, so the first belongs to the box and the last to the
  // cylinder.
  const ModelVertex& paint = m.vertices.front();
  EXPECT_EQ(paint.color[0], 0.5f);
  EXPECT_EQ(paint.color[3], 1) << "paint takes the renderer's colour";
  const ModelVertex& lamp = m.vertices.back();
  // The fourth component is 0 for a part with its own colour, which the renderer's paint must not
  // replace.
  EXPECT_EQ(lamp.color[3], 0);
  EXPECT_NEAR(lamp.color[2], 0.3f, 1e-6);
  EXPECT_EQ(lamp.finish, static_cast<float>(ModelFinish::Glow));
}

// Parts are counted from 0, so the cone, second in its list, is reported as part 1.
TEST(ModelMesh, FaultsNameThePartAndWhatIsWrong) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"nope", "is not JSON"},
      {R"({"parts": []})", "needs a non-empty list \"parts\""},
      {R"({"parts": [{"shape": "box", "color": "paint"}, {"shape": "cone", "color": "paint"}]})",
       "part 1: unknown shape 'cone' (box, cylinder, wedge or sphere)"},
      {R"({"parts": [{"shape": "box", "size": [1, 2], "color": "paint"}]})", "part 0: 'size' must be three numbers"},
      {R"({"parts": [{"shape": "box", "color": "red"}]})", "part 0: 'color' must be \"paint\" or three numbers"},
      {R"({"parts": [{"shape": "box", "color": "paint", "finish": "chrome"}]})",
       "part 0: unknown finish 'chrome' (matte, glow or glass)"},
  };
  for (const Case& c : cases) {
    ModelMesh m;
    std::string error;
    EXPECT_FALSE(buildModel(c.text, m, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    // In the cone case the box before it is valid, yet none of its vertices may remain after the
    // failure.
    EXPECT_TRUE(m.vertices.empty());
  }
}

TEST(ModelMesh, EveryModelOfTheGameBuilds) {
  int seen = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(TRANSPORTER_SOURCE_DIR) + "/assets/models")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    ModelMesh m;
    std::string error;
    EXPECT_TRUE(buildModel(text.str(), m, error)) << entry.path() << ": " << error;
    EXPECT_GT(m.vertices.size(), 12u) << entry.path();
    ++seen;
  }
  // With an almost empty folder the loop would pass without checking much, so a minimum number of
  // models is required.
  EXPECT_GT(seen, 20);
}
