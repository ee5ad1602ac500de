/*
 * Runs the game with a window in one of two ways, chosen by whether a screenshot file is named. A
 * played run steps the world on the real clock until the window closes, the game asks to quit or
 * the time limit is reached. A screenshot run steps the world with drawing turned off until
 * ScreenshotTaker sees the wanted time, draws that frame and writes it. With a scenario the world
 * comes from the scenario runner, and two callbacks attach the front end and finish the picture.
 * The outcome travels back as an exit status.
 */
#include "app/transporter/window/window_run.h"

#include "app/transporter/process_age.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "app/transporter/scenario_hooks.h"
#include "app/transporter/scenario_runner.h"
#include "app/transporter/ui_trace.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/media/texture.h"
#include "platform/render/window_front_end.h"

namespace app {

namespace {

using platform::World;

// Draws and writes the picture of the first frame that reaches the wanted game time, then asks
// the run to end.
class ScreenshotTaker final : public platform::WorldSystem {
 public:
  explicit ScreenshotTaker(World& world) : WorldSystem(world) {}
  int priority() const override { return 2000; }

  void afterGui() override {
    // The small tolerance accepts a clock that rounding has left just short of the target:
    // 1.9999999995 counts as 2. Testing done limits the run to one picture, even if more frames
    // follow the request to quit.
    if (done || !frontEnd || world().time().unscaledTime() + 1e-9 < at) return;
    // Drawing is off during the run, so the frame has to be drawn here before its pixels can be
    // read.
    frontEnd->draw();
    platform::Texture picture = frontEnd->readPixels();
    std::vector<uint8_t> png = platform::encodeToPng(picture);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the rest of the data, so a write that fails only at that point is still seen
    // by the test below. A file that could not be opened fails the same test.
    out.close();
    if (png.empty() || !out) error = "cannot write the screenshot to '" + file + "'";
    done = true;
    world().quit();
  }

  platform::WindowFrontEnd* frontEnd = nullptr;
  double at = 0;
  std::string file;
  bool done = false;
  std::string error;
};

platform::WindowOptions windowOptions(const WindowRunOptions& o) {
  platform::WindowOptions w;
  w.width = o.width;
  w.height = o.height;
  w.fullscreen = o.fullscreen;
  // Sound and vsync are for a player; a screenshot run has no use for either.
  w.sound = o.screenshot.empty();
  w.vsync = o.screenshot.empty();
  return w;
}

void addSinks(World& world, bool trace) {
  world.log().addSink(std::make_unique<platform::StreamLogSink>(stderr, trace));
  // Without a persistent data path there is nowhere to put the log file, and only stderr gets the
  // log.
  if (auto* data = &world.system<platform::DataPaths>(); !data->persistentDataPath().empty())
    world.log().addSink(std::make_unique<platform::FileLogSink>(data->persistentDataPath() + "/transporter.log"));
}

// Attaches a front end that draws only the wanted frame.
std::unique_ptr<platform::WindowFrontEnd> attachScreenshot(World& world, const WindowRunOptions& o) {
  auto frontEnd = std::make_unique<platform::WindowFrontEnd>(world, windowOptions(o));
  world.system<platform::FrontEndHook>().drawing = false;
  auto& taker = world.system<ScreenshotTaker>();
  // This is a plain pointer. The caller owns the front end and must keep it alive until the taker
  // has finished.
  taker.frontEnd = frontEnd.get();
  taker.at = o.at;
  taker.file = o.screenshot;
  return frontEnd;
}

// Runs frames until the picture is taken.
void finishScreenshot(World& world) {
  auto& taker = world.system<ScreenshotTaker>();
  // done is set after a failed write too, so an unwritable file does not keep the loop going;
  // reportScreenshot() then finds the error text.
  for (int64_t guard = 0; !taker.done && guard < 10'000'000; ++guard) world.frame();
}

int reportScreenshot(World& world, const WindowRunOptions& o) {
  auto& taker = world.system<ScreenshotTaker>();
  if (!taker.error.empty()) {
    std::fprintf(stderr, "transporter: %s\n", taker.error.c_str());
    return 1;
  }
  std::fprintf(stderr, "transporter: wrote %s at %.2f s of unscaled time\n", o.screenshot.c_str(),
               world.time().unscaledTime());
  return 0;
}

int screenshotRun(const GameSettings& settings, const WindowRunOptions& o) {
  if (!o.scenario.empty()) {
    ScenarioOptions so;
    so.assetsDir = settings.assetsDir;
    so.trace = o.trace;
    std::unique_ptr<platform::WindowFrontEnd> frontEnd;
    int status = 0;
    std::string windowError;
    so.worldReady = [&](World& world) {
      // The exception is turned into text here so that it does not unwind through the scenario
      // runner. frontEnd stays null, which the ending callback checks.
      try {
        frontEnd = attachScreenshot(world, o);
      } catch (const platform::WindowError& e) {
        windowError = e.what();
      }
    };
    so.worldEnding = [&](World& world) {
      if (!frontEnd) return;
      // A scenario can end before the wanted time, and then more frames are run to reach it. If
      // the picture was already taken on the way, this returns at once.
      finishScreenshot(world);
      status = reportScreenshot(world, o);
      // The front end was built on this world, so it is released while the callback still has the
      // world at hand.
      frontEnd.reset();
    };
    ScenarioRunner runner(so);
    ScenarioResult r = runner.runFile(o.scenario);
    // A missing window is reported ahead of the scenario's own result, so the caller can tell that
    // it may run headless instead. Next comes a failed scenario, and the status of the picture
    // counts only when the scenario passed.
    if (!windowError.empty()) {
      std::fprintf(stderr, "transporter: %s\n", windowError.c_str());
      return kNoWindow;
    }
    if (!r.passed) {
      std::printf("scenario '%s' FAILED at %s\n", r.name.c_str(), r.failure.c_str());
      return 1;
    }
    return status;
  }

  World world(settings.worldOptions());
  addSinks(world, o.trace);
  ScenarioHooks::installWorld(world);
  // Declared after the world so that it is destroyed before it.
  std::unique_ptr<platform::WindowFrontEnd> frontEnd;
  try {
    frontEnd = attachScreenshot(world, o);
  } catch (const platform::WindowError& e) {
    std::fprintf(stderr, "transporter: %s\n", e.what());
    return kNoWindow;
  }
  if (!world.loadSceneNow(0)) return 1;
  finishScreenshot(world);
  return reportScreenshot(world, o);
}

int playedRun(const GameSettings& settings, const WindowRunOptions& o) {
  // Taken before the world is built, to separate the time spent before this function from the
  // start-up work within it.
  const double runStarted = secondsSinceProcessStart();
  platform::WorldOptions wo = settings.worldOptions();
  wo.realClock = true;
  wo.settings["openUrlsInBrowser"] = true;
  World world(std::move(wo));
  addSinks(world, o.trace);
  ScenarioHooks::installWorld(world);
  // Done before the window is created, so a trace path that cannot be written ends the run without
  // opening one.
  if (std::string error = UiTrace::attach(world, o.uiTrace); !error.empty()) {
    std::fprintf(stderr, "transporter: %s\n", error.c_str());
    return 2;
  }
  std::unique_ptr<platform::WindowFrontEnd> frontEnd;
  try {
    frontEnd = std::make_unique<platform::WindowFrontEnd>(world, windowOptions(o));
  } catch (const platform::WindowError& e) {
    std::fprintf(stderr, "transporter: %s\n", e.what());
    return kNoWindow;
  }
  if (!world.loadSceneNow(0)) return 1;

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  int64_t frames = 0;
  double logic = 0, drawing = 0;
  while (!world.quitRequested()) {
    if (!frontEnd->pumpEvents()) break;
    auto t0 = Clock::now();
    world.frame();
    double frame = std::chrono::duration<double>(Clock::now() - t0).count();
    drawing += frontEnd->lastDrawSeconds();
    // world.frame() includes the drawing, so that part is subtracted: a frame of 10 ms with 4 ms
    // of drawing counts as 6 ms of logic. present() comes after the measurement, and time spent
    // waiting in it shows only in the wall time.
    logic += frame - frontEnd->lastDrawSeconds();
    frontEnd->present();
    if (++frames == 1) {
      std::fprintf(stderr, "transporter: first frame drawn %.0f ms after the process started\n",
                   secondsSinceProcessStart() * 1000);
      if (o.trace)
        std::fprintf(stderr, "transporter: start-up: the window run began %.0f ms after the process; %s\n",
                     runStarted * 1000, frontEnd->startupSteps().c_str());
    }
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Tested after the frame, so even a very short limit lets one frame through.
    if (o.maxSeconds > 0 && elapsed >= o.maxSeconds) break;
  }
  double wall = std::chrono::duration<double>(Clock::now() - start).count();
  // With no frames the averages would divide by zero.
  if (frames > 0)
    std::fprintf(stderr,
                 "transporter: %lld frames in %.1f s (%.1f frames per second); per frame: game logic %.3f ms, "
                 "drawing %.3f ms\n",
                 static_cast<long long>(frames), wall, static_cast<double>(frames) / wall, logic * 1000 / frames,
                 drawing * 1000 / frames);
  return 0;
}

}  // namespace

int runWindow(const GameSettings& settings, const WindowRunOptions& options) {
  return options.screenshot.empty() ? playedRun(settings, options) : screenshotRun(settings, options);
}

}  // namespace app
