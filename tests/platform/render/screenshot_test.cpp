// `transporter --screenshot FILE --at SECONDS [--scenario FILE]`: the game's own binary writes
// what the window shows at that moment of game time.
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "window_fixture.h"

extern char** environ;

using namespace platform;

namespace {

// Runs the game with these arguments (no shell); its exit status.
int runGame(std::vector<std::string> args) {
  args.insert(args.begin(), TRANSPORTER_BINARY);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool readPng(const std::filesystem::path& file, Texture& out) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return !bytes.empty() && out.loadImage(bytes).ok();
}

}  // namespace

class Screenshot : public WindowFixture {};

TEST_F(Screenshot, WritesThePictureOfTheFixtureScene) {
  // The fixture's first scene is the only one: build index 0.
  auto png = dir_ / "shot.png";
  int status = runGame(
      {"--screenshot", png.string(), "--at", "0.5", "--assets", dir_.string(), "--data", (dir_ / "data").string()});
  if (status == 1 && !std::filesystem::exists(png)) GTEST_SKIP() << "no window could be opened";
  ASSERT_EQ(status, 0);
  Texture shot;
  ASSERT_TRUE(readPng(png, shot));
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);
  EXPECT_GT(shot.getPixel(600, 340).r, 150) << "the cube's lit face";
  EXPECT_GT(countNear(shot, 40, 560, 440, 680, 255, 255, 255, 60), 300) << "the PLAY caption";
  EXPECT_GT(countNear(shot, 0, 0, 20, 20, 51, 76, 128, 3), 390) << "the background";
}

TEST_F(Screenshot, PlaysAScenarioUpToTheMomentAndRejectsBadArguments) {
  auto scenario = dir_ / "scenario.json";
  std::ofstream(scenario) << R"({"name": "to the fixture", "setup": {"scene": "Fixture"},
    "steps": [{"seconds": 0.5}, {"call": {"type": "Camera", "method": "missing"}}, {"seconds": 5}]})";
  auto png = dir_ / "scenario.png";
  // The picture is taken at 0.3 s, before the failing step: the run ends there, passed.
  int status = runGame(
      {"--screenshot", png.string(), "--at", "0.3", "--scenario", scenario.string(), "--assets", dir_.string()});
  if (status == 1 && !std::filesystem::exists(png)) GTEST_SKIP() << "no window could be opened";
  EXPECT_EQ(status, 0);
  Texture shot;
  ASSERT_TRUE(readPng(png, shot));
  EXPECT_GT(countNear(shot, 40, 560, 440, 680, 255, 255, 255, 60), 300);

  EXPECT_EQ(runGame({"--screenshot", png.string()}), 2) << "--at is required";
  EXPECT_EQ(runGame({"--screenshot", png.string(), "--at", "soon"}), 2);
  EXPECT_EQ(runGame({"--screenshot", (dir_ / "no/such/dir/x.png").string(), "--at", "0", "--assets", dir_.string()}), 1)
      << "an unwritable file is an error";
}
