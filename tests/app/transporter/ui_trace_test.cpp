// The --ui-trace file as a driving script reads it: the real executable run headless on a small
// assets folder whose screen is scaled, so that window pixels differ from canvas units.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../../support/program_run.h"
#include "../../support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kAssets = std::string(TRANSPORTER_SOURCE_DIR) + "/tests/app/transporter/ui_trace_assets";

class UiTraceTest : public ::testing::Test {
 protected:
  // Runs the game headless with `args` after the assets and data options; its exit status.
  int run(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--headless", "--assets", kAssets, "--data", (dir / "data").string()};
    all.insert(all.end(), args.begin(), args.end());
    testsupport::ProgramRun r = testsupport::runProgram(TRANSPORTER_PATH, all, dir);
    err = r.err;
    return r.status;
  }

  std::vector<json> readTrace() const {
    std::vector<json> lines;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      try {
        lines.push_back(json::parse(line));
      } catch (const json::exception& e) {
        ADD_FAILURE() << "not a JSON line: " << line << " (" << e.what() << ")";
      }
    }
    return lines;
  }

  static const json* button(const json& line, const std::string& path) {
    for (const json& b : line["buttons"])
      if (b["path"] == path) return &b;
    return nullptr;
  }

  testsupport::TempFolder folder{"ui-trace-test"};
  const fs::path& dir = folder.path();
  std::string err;
};

TEST_F(UiTraceTest, WritesWhatCanBePressedInWindowPixelsOnceForEachChange) {
  ASSERT_EQ(run({"--until-scene", "Next", "--ui-trace", (dir / "trace.jsonl").string()}), 0) << err;
  std::vector<json> lines = readTrace();
  // The menu, then the second scene: frames in between change nothing and write nothing.
  ASSERT_EQ(lines.size(), 2u);
  const json& menu = lines[0];
  EXPECT_EQ(menu["scenes"], json::array({"Menu"}));
  EXPECT_EQ(menu["panels"], json::array({"Canvas/Play", "Canvas/Locked", "Canvas/Covered", "Canvas/Cover \"top\""}));
  EXPECT_EQ(menu["gui"], json::array());
  ASSERT_EQ(menu["buttons"].size(), 3u) << "the inactive button is left out: " << menu["buttons"];

  struct Case {
    const char* path;
    json rect;
    bool interactable, hit;
  };
  const Case cases[] = {
      // Centred 220x70 at (0, 120) from the middle: the caption child on top of it still hits it.
      {"Canvas/Play", {795, 308, 330, 105}, true, true},
      // Bottom right, 10 units in; not interactable.
      {"Canvas/Locked", {1755, 990, 150, 75}, false, true},
      // Top left, under the larger picture drawn after it.
      {"Canvas/Covered", {0, 0, 150, 150}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const json* b = button(menu, c.path);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ((*b)["rect"], c.rect);
    EXPECT_EQ((*b)["interactable"], c.interactable);
    EXPECT_EQ((*b)["hit"], c.hit);
  }

  const json& next = lines[1];
  EXPECT_EQ(next["scenes"], json::array({"Next"}));
  EXPECT_EQ(next["panels"], json::array({"Canvas/Done"}));
  EXPECT_EQ(next["buttons"], json::array());
  EXPECT_GT(next["frame"].get<int>(), menu["frame"].get<int>());
  EXPECT_GE(next["time"].get<double>(), 0.5);
}

TEST_F(UiTraceTest, AnUnwritableTraceFileStopsTheRunNamingTheFile) {
  std::string file = (dir / "missing-folder" / "trace.jsonl").string();
  EXPECT_EQ(run({"--until-scene", "Next", "--ui-trace", file}), 2);
  EXPECT_NE(err.find("cannot write the UI trace to '" + file + "'"), std::string::npos) << err;
}

}  // namespace
