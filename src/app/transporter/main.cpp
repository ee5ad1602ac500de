// transporter: the game.
//   transporter                              in a window when one can be opened, else headless
//   transporter --headless [--until-scene S] [--max-seconds T] [--press PATH]...
//                                            (--press: presses that button once it is shown, in
//                                            the order given; e.g. the consent screen's OK)
//   transporter --headless --scenario FILE.json [--trace]
//   transporter --scenario-help              the scenario language: setup keys, steps, expectations
//   transporter --screenshot FILE.png --at SECONDS [--scenario FILE.json]   (SECONDS of unscaled time)
//   options of the window: --fullscreen, --max-seconds S (real seconds of a played run)
//   --ui-trace FILE: a JSON line per change of the shown panels and pressable elements
//                    (played and headless runs; see ui_trace.h)
//   transporter --crawl-routes fresh|unlocked [--scenarios DIR] [--allow TEXT]...: every route
//                    through the menus from that store (see route_crawler.h); exit 0 when none
//                    ends badly (problems beginning with an --allow text are listed apart)
// Options: --assets DIR (default: ./assets), --data DIR (persistent data folder).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/transporter/game_settings.h"
#include "app/transporter/route_crawler.h"
#include "app/transporter/scenario_hooks.h"
#include "app/transporter/scenario_runner.h"
#include "app/transporter/scenario_table.h"
#include "app/transporter/ui_trace.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/ui/ui.h"
#ifdef TRANSPORTER_HAS_WINDOW
#include "app/transporter/window/window_run.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: transporter [--headless] [--until-scene NAME|INDEX] [--max-seconds S] [--press PATH]...\n"
    "       transporter --headless --scenario FILE.json [--trace]\n"
    "       transporter --scenario-help\n"
    "       transporter --screenshot FILE.png --at SECONDS [--scenario FILE.json] [--fullscreen]\n"
    "       (--at counts unscaled time from the start, so a paused game, whose time scale is 0,\n"
    "       is shot as well; a window of another size: --size WIDTHxHEIGHT, 1280x720 by default)\n"
    "       transporter --crawl-routes fresh|unlocked [--scenarios DIR] [--allow TEXT]...\n"
    "       options: --assets DIR, --data DIR, --ui-trace FILE\n";

// Returns the exit status for a bad command line, so that main can report and leave in one
// statement.
int usage(const char* why) {
  std::fprintf(stderr, "transporter: %s\n%s", why, kUsage);
  return 2;
}

bool sceneMatches(const platform::Scene* s, const std::string& want) {
  if (!s) return false;
  // The wanted scene may be a name or a decimal build index: "3" matches the scene with build
  // index 3 as well as one named "3".
  return s->name() == want || std::to_string(s->buildIndex()) == want;
}

// Exit status 0 means the wanted scene was reached, or none was asked for; 1 means the first scene
// did not load or the wanted one was not reached in time; 2 means the UI trace could not be
// attached.
int runHeadless(const app::GameSettings& settings, const std::string& untilScene, double maxSeconds, bool trace,
                const std::string& uiTrace, std::vector<std::string> presses) {
  platform::WorldOptions o = settings.worldOptions();
  platform::World world(std::move(o));
  // The log sinks are added before the first scene is loaded, so that messages from the loading
  // reach stderr and the log file too.
  world.log().addSink(std::make_unique<platform::StreamLogSink>(stderr, trace));
  if (auto* data = &world.system<platform::DataPaths>(); !data->persistentDataPath().empty())
    world.log().addSink(std::make_unique<platform::FileLogSink>(data->persistentDataPath() + "/transporter.log"));
  app::ScenarioHooks::installWorld(world);
  if (std::string error = app::UiTrace::attach(world, uiTrace); !error.empty()) {
    std::fprintf(stderr, "transporter: %s\n", error.c_str());
    return 2;
  }
  if (!world.loadSceneNow(0)) return 1;
  size_t nextPress = 0;
  // The limit counts unscaled time, so a game paused with time scale 0 still runs into it.
  while (world.time().unscaledTime() < maxSeconds && !world.quitRequested()) {
    world.frame();
    // The buttons to press, one after the other, each once it can be pressed.
    if (nextPress < presses.size() &&
        world.system<platform::Ui>().press(presses[nextPress]) == platform::ClickResult::Clicked) {
      std::fprintf(stderr, "transporter: pressed '%s' at %.2f s of game time\n", presses[nextPress].c_str(),
                   world.time().unscaledTime());
      ++nextPress;
    }
    if (!untilScene.empty() && sceneMatches(world.activeScene(), untilScene)) {
      // The reached scene gets 30 more frames before the report, so the printed time includes
      // them.
      world.runFrames(30);
      std::fprintf(stderr, "transporter: reached scene '%s' (build index %d) at %.2f s of game time\n",
                   world.activeScene()->name().c_str(), world.activeScene()->buildIndex(), world.time().unscaledTime());
      return 0;
    }
  }
  if (!untilScene.empty()) {
    std::fprintf(stderr, "transporter: scene '%s' not reached within %.0f s of game time\n", untilScene.c_str(),
                 maxSeconds);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool headless = false, trace = false, fullscreen = false, maxSecondsGiven = false;
  std::string scenario, untilScene, assets, data, screenshot, uiTrace, crawlStore, scenariosDir;
  std::vector<std::string> allowedProblems;
  std::vector<std::string> presses;
  // A negative time stands for "no --at given"; the parser below accepts only values from 0 up, so
  // the two cannot be confused.
  double maxSeconds = 120, at = -1;
  int windowWidth = 1280, windowHeight = 720;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i onto it, so that the loop does not read the
    // value as an option of its own. A lambda cannot return from main, hence the direct exit when
    // the value is missing.
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= args.size()) {
        usage((std::string(name) + " needs a value").c_str());
        std::exit(2);
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--scenario-help") {
      std::fputs(app::ScenarioTable::instance().help().c_str(), stdout);
      return 0;
    }
    if (a == "--headless") headless = true;
    else if (a == "--trace") trace = true;
    else if (a == "--scenario") scenario = value("--scenario");
    else if (a == "--until-scene") untilScene = value("--until-scene");
    else if (a == "--press") presses.push_back(value("--press"));
    else if (a == "--max-seconds") {
      maxSeconds = std::atof(value("--max-seconds").c_str());
      // Remembered apart from the value, because the default of 120 seconds is meant for headless
      // runs: a window run without the option gets 0 instead.
      maxSecondsGiven = true;
    } else if (a == "--screenshot") screenshot = value("--screenshot");
    else if (a == "--at") {
      char* end = nullptr;
      std::string v = value("--at");
      at = std::strtod(v.c_str(), &end);
      // Text left after the number is refused: "5s" stops the conversion at the 's'. Writing the
      // test as !(at >= 0) turns away "nan" along with negative numbers, since every comparison
      // with NaN is false.
      if (v.empty() || *end || !(at >= 0)) return usage(("--at needs a number of seconds, got '" + v + "'").c_str());
    } else if (a == "--fullscreen") fullscreen = true;
    else if (a == "--size") {
      std::string v = value("--size");
      char* end = nullptr;
      long w = std::strtol(v.c_str(), &end, 10);
      // For "1280x720" the first conversion stops at the 'x' and the second reads 720 and ends at
      // the terminator. "1280" alone leaves the height 0, which the lower bound refuses, and
      // "1280x720p" leaves end on the 'p'.
      long h = end && *end == 'x' ? std::strtol(end + 1, &end, 10) : 0;
      if (*end || w < 320 || h < 240 || w > 7680 || h > 4320)
        return usage(("--size needs WIDTHxHEIGHT in pixels (320x240 to 7680x4320), got '" + v + "'").c_str());
      windowWidth = static_cast<int>(w);
      windowHeight = static_cast<int>(h);
    } else if (a == "--assets") assets = value("--assets");
    else if (a == "--data") data = value("--data");
    else if (a == "--ui-trace") uiTrace = value("--ui-trace");
    else if (a == "--crawl-routes") crawlStore = value("--crawl-routes");
    else if (a == "--scenarios") scenariosDir = value("--scenarios");
    else if (a == "--allow") allowedProblems.push_back(value("--allow"));
    else return usage(("unknown option " + a).c_str());
  }

  app::GameSettings settings = app::GameSettings::find(assets, data);
  if (!settings.error.empty()) {
    std::fprintf(stderr, "transporter: %s\n", settings.error.c_str());
    return 2;
  }

  // The crawl is a mode of its own: it returns before the screenshot, scenario and window options
  // are looked at, and it takes only the assets folder from the settings.
  if (!crawlStore.empty()) {
    std::optional<nlohmann::json> store = app::namedStore(crawlStore);
    if (!store) return usage(("--crawl-routes takes fresh or unlocked, got '" + crawlStore + "'").c_str());
    app::RouteCrawlOptions o;
    o.assetsDir = settings.assetsDir;
    o.prefs = *store;
    o.allowed = allowedProblems;
    // An explicit folder wins, then tests/scenarios below the working directory. With neither, the
    // name stays empty, no mission counts as played by a scenario, and each mission the crawl
    // enters is reported as a problem.
    o.scenariosDir = !scenariosDir.empty()                              ? scenariosDir
                     : std::filesystem::is_directory("tests/scenarios") ? "tests/scenarios"
                                                                        : "";
    app::RouteCrawlResult r = app::crawlRoutes(o);
    std::printf("routes from the main menu of a %s store:\n%s", crawlStore.c_str(), r.report().c_str());
    return r.passed() ? 0 : 1;
  }
  if (!screenshot.empty() && at < 0) return usage("--screenshot needs --at SECONDS");
  if (screenshot.empty() && at >= 0) return usage("--at belongs to --screenshot");
#ifdef TRANSPORTER_HAS_WINDOW
  app::WindowRunOptions window;
  window.fullscreen = fullscreen;
  window.width = windowWidth;
  window.height = windowHeight;
  window.trace = trace;
  window.maxSeconds = maxSecondsGiven ? maxSeconds : 0;
  window.uiTrace = uiTrace;
  // Handled before the plain scenario run, because a screenshot may be taken while a scenario
  // plays; the scenario then goes to the window run.
  if (!screenshot.empty()) {
    window.screenshot = screenshot;
    window.at = at;
    window.scenario = scenario;
    int status = app::runWindow(settings, window);
    // There is no headless fallback here: without a window there is no picture, so the run fails.
    return status == app::kNoWindow ? 1 : status;
  }
#else
  (void)fullscreen;
  (void)maxSecondsGiven;
  if (!screenshot.empty()) return usage("this build has no window front end: --screenshot is not available");
#endif

  // A scenario without a screenshot runs here with or without --headless, and no window is tried.
  if (!scenario.empty()) {
    app::ScenarioOptions o;
    o.assetsDir = settings.assetsDir;
    // This is the option as given, not settings.dataDir: without --data the runner receives an
    // empty name instead of the default persistent folder.
    o.dataDir = data;  // --data: a data folder kept after the run (to look at what it cached)
    o.trace = trace;
    app::ScenarioRunner runner(o);
    app::ScenarioResult r = runner.runFile(scenario);
    if (r.passed) {
      std::printf("scenario '%s' passed: %lld frames, %.2f s of game time in %.3f s\n", r.name.c_str(),
                  static_cast<long long>(r.frames), r.gameSeconds, r.wallSeconds);
      return 0;
    }
    std::printf("scenario '%s' FAILED at %s\n", r.name.c_str(), r.failure.c_str());
    return 1;
  }

  if (!headless) {
#ifdef TRANSPORTER_HAS_WINDOW
    int status = app::runWindow(settings, window);
    // Only kNoWindow falls through to the headless run below; any other status, failures included,
    // ends the program.
    if (status != app::kNoWindow) return status;
    std::fprintf(stderr, "transporter: no window can be opened; running headless\n");
#else
    std::fprintf(stderr, "transporter: this build has no window front end; running headless\n");
#endif
  }
  return runHeadless(settings, untilScene, maxSeconds, trace, uiTrace, std::move(presses));
}
