// The route crawler as ctest runs it: the real executable walking a small menu written for each
// test (one fault planted in each), and the game's own assets with a dead end planted in them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../support/program_run.h"
#include "../../support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json rect(float x, float y, float w = 200, float h = 60) {
  return {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
}

// A button that opens `scene` by name (none: a button bound to nothing), captioned `caption`.
json link(const std::string& name, float y, const std::string& scene, const std::string& caption = "GO") {
  json button = {{"type", "Button"}};
  if (!scene.empty())
    button["onClick"] = json::array(
        {{{"target", "Menu"}, {"component", "SceneLink"}, {"method", "Open"}, {"args", json::array({scene})}}});
  json label = {{"name", "Label"}, {"components", json::array({rect(0, 0), {{"type", "Text"}, {"text", caption}}})}};
  return {{"name", name},
          {"components", json::array({rect(0, y), {{"type", "Image"}}, button})},
          {"children", json::array({label})}};
}

// A menu scene: its camera, the menu link component and a canvas with these children.
json menu(const std::string& name, const json& children) {
  json camera = {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", json::array({{{"type", "Camera"}}})}};
  json links = {{"name", "Menu"}, {"components", json::array({{{"type", "SceneLink"}}})}};
  json canvas = {{"name", "Canvas"},
                 {"components", json::array({{{"type", "Canvas"}}, rect(0, 0, 1280, 720)})},
                 {"children", children}};
  return {{"name", name}, {"objects", json::array({camera, links, canvas})}};
}

class RouteCrawlerTest : public ::testing::Test {
 protected:
  void write(const std::string& relative, const json& doc) {
    fs::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative) << doc.dump(1);
  }

  // The menus of every test: the main menu opens Levels, Levels opens the mission and goes back.
  void writeGame(const json& levels, const json& extraScenes = json::array()) {
    json scenes = {{{"name", "MainMenu"}, {"file", "scenes/main.scene.json"}},
                   {{"name", "Levels"}, {"file", "scenes/levels.scene.json"}},
                   {{"name", "Mission"}, {"file", "scenes/mission.scene.json"}}};
    for (const json& s : extraScenes) scenes.push_back(s);
    write("assets/build.json", {{"scenes", scenes}});
    write("assets/scenes/main.scene.json", menu("MainMenu", json::array({link("Levels", 0, "Levels")})));
    write("assets/scenes/levels.scene.json", levels);
    json camera = {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", json::array({{{"type", "Camera"}}})}};
    write("assets/scenes/mission.scene.json", {{"name", "Mission"}, {"objects", json::array({camera})}});
    fs::create_directories(dir / "scenarios");
  }
  void declareMissionPlayed() {
    write("scenarios/mission.json", {{"name", "plays the mission"},
                                     {"setup", {{"scene", "Mission"}}},
                                     {"steps", json::array({{{"frames", 1}}})},
                                     {"autoplay", {{"scene", "Mission"}}}});
  }

  int crawl(const std::string& assets, const std::string& scenarios, const std::string& store = "fresh") {
    testsupport::ProgramRun r = testsupport::runProgram(
        TRANSPORTER_PATH, {"--crawl-routes", store, "--assets", assets, "--scenarios", scenarios}, dir);
    out = r.out;
    return r.status;
  }
  int crawl() { return crawl((dir / "assets").string(), (dir / "scenarios").string()); }

  testsupport::TempFolder folder{"route-crawler-test"};
  const fs::path& dir = folder.path();
  std::string out;
};

TEST_F(RouteCrawlerTest, AWalkWithAWayOnAndBackFromEveryScreenPassesAndPrintsItsGraph) {
  writeGame(menu("Levels", json::array({link("Play", 100, "Mission"), link("Back", -100, "MainMenu")})));
  declareMissionPlayed();
  ASSERT_EQ(crawl(), 0) << out;
  EXPECT_NE(out.find("S1 MainMenu [Canvas/Levels]"), std::string::npos) << out;
  EXPECT_NE(out.find("S1 --Canvas/Levels--> S2"), std::string::npos) << out;
  EXPECT_NE(out.find("S2 --Canvas/Play--> free play Mission"), std::string::npos) << out;
  EXPECT_NE(out.find("S2 --Canvas/Back--> S1"), std::string::npos) << out;
  EXPECT_NE(out.find("routes: PASSED"), std::string::npos) << out;
}

TEST_F(RouteCrawlerTest, EachPlantedFaultFailsTheWalkNamingItsRoute) {
  struct Case {
    const char* fault;
    json levels;
    bool played;
    const char* reported;
  };
  const json back = link("Back", -100, "MainMenu");
  json whiteOnWhite = link("Back", -100, "MainMenu", "BACK");
  whiteOnWhite["children"][0]["components"][1]["color"] = {1, 1, 1, 1};
  const Case cases[] = {
      {"a screen with no button", menu("Levels", json::array()), true,
       "no way onward or back from screen S2 (main menu > Canvas/Levels)"},
      {"a button bound to nothing", menu("Levels", json::array({link("Play", 100, ""), back})), true,
       "the button does nothing visible: main menu > Canvas/Levels > Canvas/Play"},
      {"a scene that is not in the build", menu("Levels", json::array({link("Play", 100, "Nowhere"), back})), true,
       "error 'scene 'Levels': object 'Menu': SceneLink.Open: no scene 'Nowhere' in the build' on the route main "
       "menu > Canvas/Levels > Canvas/Play"},
      {"a caption in its background's colour",
       menu("Levels", json::array({link("Play", 100, "Mission"), whiteOnWhite})), true,
       "the caption 'BACK' (Canvas/Back/Label) is drawn in its background's colour: screen S2"},
      {"a mission no scenario plays", menu("Levels", json::array({link("Play", 100, "Mission"), back})), false,
       "no scenario plays Mission (main menu > Canvas/Levels > Canvas/Play)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    fs::remove_all(dir / "scenarios");
    writeGame(c.levels);
    if (c.played) declareMissionPlayed();
    EXPECT_EQ(crawl(), 1) << out;
    EXPECT_NE(out.find(c.reported), std::string::npos) << out;
    EXPECT_NE(out.find("routes: FAILED"), std::string::npos) << out;
  }
}

// The game itself: the vehicle levels screen with its buttons taken away is a dead end the walk
// reaches from the main menu.
TEST_F(RouteCrawlerTest, ADeadEndPlantedInTheGameIsFound) {
  const fs::path source = fs::path(TRANSPORTER_SOURCE_DIR);
  fs::copy(source / "assets", dir / "assets", fs::copy_options::recursive);
  const fs::path screen = dir / "assets/scenes/horselevel_selection.scene.json";
  json scene = json::parse(std::ifstream(screen));
  for (json& o : scene["objects"])
    if (o["name"] == "Canvas")
      for (json& child : o["children"])
        if (child["name"] == "Levels" || child["name"] == "Back") child["active"] = false;
  std::ofstream(screen) << scene.dump(1);
  ASSERT_EQ(crawl((dir / "assets").string(), (source / "tests/scenarios").string()), 1) << out;
  EXPECT_NE(out.find("no way onward or back from screen"), std::string::npos) << out;
  // The shipped configuration's offers come first on the main menu; the route ends at the screen.
  EXPECT_NE(out.find("> Canvas/VehicleLevels)"), std::string::npos) << out;
}

// The game itself, every level open: the two level pages show one scene with the same panels, but
// their buttons are captioned with other levels, so page 2 is a screen of its own and its levels
// are entered.
TEST_F(RouteCrawlerTest, ScreensThatDifferOnlyInTheirCaptionsAreEachWalked) {
  const fs::path source = fs::path(TRANSPORTER_SOURCE_DIR);
  ASSERT_EQ(crawl((source / "assets").string(), (source / "tests/scenarios").string(), "unlocked"), 0) << out;
  EXPECT_NE(out.find("ZeeLevelSelection [Canvas/Title, Canvas/Levels, Canvas/Back, Canvas/HouseAdIcon] pressable "
                     "[Level1 '1'"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("pressable [Level1 '6'"), std::string::npos) << out;
  for (int level = 11; level <= 15; ++level)
    EXPECT_NE(out.find("[level" + std::to_string(level) + " level " + std::to_string(level) + "]"), std::string::npos)
        << level;
}

}  // namespace
