// The frame-rate reporter: its bands, the rounding of the average, the sampling clock and the
// single instance that survives scene changes.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../support/temp_folder.h"
#include "diagnostics/fps_reader.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/services/services.h"

using namespace platform;

namespace {

// Drives the reporter in simulated worlds and reads its results from its own fields, the captured
// log and the analytics records. The reader takes a sample about once per second of game time,
// keeps ten of them, then averages them and sends the average's band as an event. The tests set
// the frame time or the time scale to choose what it measures. The current reporter is also held
// in a static, which is why one test covers scene changes and a second world.
WorldOptions bareOptions() {
  WorldOptions o;
  o.assetsDir = "/nonexistent-assets";
  o.readBuildList = false;
  return o;
}

// The cast is unchecked, so this holds only for worlds that run on a simulated clock, as the ones
// here do.
SimulatedClock& simulated(World& world) { return static_cast<SimulatedClock&>(world.clock()); }

// Counts only what went to the "flurry" provider; the same event sent elsewhere would not show.
int flurryEvents(World& world, std::string_view name) {
  return world.system<Services>().analytics().eventCount(name, "flurry");
}

// Runs frames until the reader has taken one more sample.
void runToNextSample(World& world, const FPSReader& reader) {
  // The limit of 1000 frames keeps a reader that has stopped sampling from hanging the test.
  // Reaching it raises no failure here; the caller's checks on the samples have to notice.
  int before = reader.SecCount;
  for (int i = 0; i < 1000 && reader.SecCount == before; ++i) world.frame();
}

}  // namespace

// GetRange is called directly and no frame runs, so the reader's own sampling adds neither log
// lines nor records to the counts.
TEST(FPSReader, BandsOfTheAverage) {
  World world(bareOptions());
  auto& reader = world.createObject("FPS").addComponent<FPSReader>();
  struct Case {
    int average;
    const char* event;  // null: no event, "Garbage Values" logged
  } cases[] = {{1, "FPS (1-5)"},      {5, "FPS (1-5)"},     {6, "FPS (6-10)"},     {50, "FPS (46-50)"},
               {51, "FPS (51-55)"},   {96, "FPS (96-100)"}, {100, "FPS (96-100)"}, {101, "FPS (100>>)"},
               {5000, "FPS (100>>)"}, {0, nullptr},         {-7, nullptr}};
  for (const Case& c : cases) {
    // Cleared for each row so that exactly one line can be expected from each call.
    world.log().capture().clear();
    reader.GetRange(c.average);
    const auto& lines = world.log().capture().lines();
    ASSERT_EQ(lines.size(), 1u) << c.average;
    if (c.event) {
      EXPECT_EQ(lines[0], c.event) << c.average;
      // Rows may share a band: 1 and 5 both send "FPS (1-5)", so the count is already 2 at the
      // second row.
      EXPECT_GE(flurryEvents(world, c.event), 1) << c.average;
    } else {
      EXPECT_EQ(lines[0], "Garbage Values") << c.average;
    }
  }
  // Eleven rows less the two garbage ones, 0 and -7, leave nine records.
  EXPECT_EQ(world.system<Services>().analytics().records().size(), 9u) << "garbage averages send nothing";
}

TEST(FPSReader, SteadyRateReportsEveryTenSecondsOfGameTimeAndPausesWithTheGame) {
  World world(bareOptions());
  auto& reader = world.createObject("FPS").addComponent<FPSReader>();
  // The report falls just after 10 s, so 9.9 s must show none and 10.2 s must show one.
  world.runSeconds(9.9);
  EXPECT_EQ(flurryEvents(world, "FPS (56-60)"), 0);
  world.runSeconds(0.3);
  EXPECT_EQ(flurryEvents(world, "FPS (56-60)"), 1);
  EXPECT_EQ(reader.AvgFPS, 60);
  EXPECT_NEAR(reader.fps, 60, 0.01);

  world.time().setTimeScale(0);
  // These 30 s pass in frames while game time stands still; on a real-time clock they would bring
  // about three more reports.
  world.runSeconds(30);
  EXPECT_EQ(flurryEvents(world, "FPS (56-60)"), 1) << "sampling waits for game time";
  world.time().setTimeScale(1);
  world.runSeconds(10.1);
  EXPECT_EQ(flurryEvents(world, "FPS (56-60)"), 2);
}

// Samples alternating between two rates average to a half, which goes to the even neighbour.
TEST(FPSReader, AverageHalvesRoundToEven) {
  struct Case {
    int low;
    int expected;
    const char* event;
  } cases[] = {{50, 50, "FPS (46-50)"}, {51, 52, "FPS (51-55)"}};
  for (const Case& c : cases) {
    World world(bareOptions());
    auto& reader = world.createObject("FPS").addComponent<FPSReader>();
    for (int sample = 0; sample < 10; ++sample) {
      // Even samples run at the low rate and odd ones at one more. The rate is changed before the
      // wait, so the whole interval up to the next sample runs at it.
      simulated(world).setFrameTime(1.0 / (sample % 2 ? c.low + 1 : c.low));
      runToNextSample(world, reader);
      EXPECT_EQ(reader.FPSec[sample], sample % 2 ? c.low + 1 : c.low) << c.low << " sample " << sample;
    }
    runToNextSample(world, reader);  // the window is full: the report comes before the next wait
    EXPECT_EQ(reader.AvgFPS, c.expected) << c.low;
    EXPECT_EQ(flurryEvents(world, c.event), 1) << c.low;
    EXPECT_EQ(reader.TotFps, 0);
  }
}

TEST(FPSReader, FirstInstanceSurvivesSceneChangesAndLaterOnesDestroyThemselves) {
  testsupport::TempFolder folder("fps-reader");
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directories(dir / "scenes");
  // Both scenes hold the same reporter, so loading B brings in a second one while the first is
  // still alive.
  const char* scene = R"({"objects": [{"name": "Reporter", "components": [{"type": "FPSReader"}]}]})";
  std::ofstream(dir / "scenes/A.scene.json") << scene;
  std::ofstream(dir / "scenes/B.scene.json") << scene;
  std::ofstream(dir / "build.json")
      << R"({"scenes": [{"name": "A", "file": "scenes/A.scene.json"}, {"name": "B", "file": "scenes/B.scene.json"}]})";
  WorldOptions o;
  o.assetsDir = dir.string();
  {
    // The block ends this world before the next one is made, so that the static instance can be
    // checked across two runs.
    World world(o);
    world.log().capture();
    ASSERT_TRUE(world.loadSceneNow("A"));
    FPSReader* first = FPSReader::_Instance->get();
    ASSERT_NE(first, nullptr);
    world.runSeconds(3.05);
    ASSERT_TRUE(world.loadSceneNow("B"));
    // Gives the second reporter frames in which to start and remove itself before the count is
    // taken.
    world.runFrames(2);
    EXPECT_EQ(FPSReader::_Instance->get(), first);
    EXPECT_EQ(world.findObjectsOfType<FPSReader>().size(), 1u);
    EXPECT_TRUE(world.log().capture().contains("Reporter"));
    // The first sample comes at the start and the others at 1, 2 and 3 s, which makes 4 after 3.05
    // s.
    EXPECT_EQ(first->SecCount, 4) << "sampling went on across the load";
    // Brings the total to about 10.2 s, enough for one report. A reader that had started over with
    // scene B would have only 7.1 s and send nothing.
    world.runSeconds(7.1);
    EXPECT_EQ(flurryEvents(world, "FPS (56-60)"), 1);
  }
  World next(bareOptions());
  EXPECT_EQ(FPSReader::_Instance->get(), nullptr) << "a new run starts without a reporter";
}
