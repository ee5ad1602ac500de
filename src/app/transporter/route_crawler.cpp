/*
 * Walks the menus breadth first from the start scene, pressing each pressable button of every new
 * screen and recording screens, edges, missions and problems. Nothing is ever undone: a route is
 * replayed from the beginning in a new world, so a step back is simply a shorter route. Screens
 * are told apart by a key made from what they show, and only the first route to a key is expanded,
 * which ends the walk where menus lead back to one another. Missions and quitting end a route. At
 * the end the problems are parted into allowed and remaining ones.
 */
#include "app/transporter/route_crawler.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/transporter/ad_manager_starter.h"
#include "app/transporter/scenario_hooks.h"
#include "app/transporter/scenario_runner.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace app {

using nlohmann::json;
using platform::GameObject;
using platform::World;

namespace {

using Route = std::vector<std::string>;  // the buttons pressed, in order, from the start scene

std::string describeRoute(const Route& route) {
  std::string s = "main menu";
  for (const std::string& b : route) s += " > " + b;
  return s;
}

// Error lines of the log (a scene that cannot be loaded, an operation that does not exist...).
class ErrorLines final : public platform::LogSink {
 public:
  void write(const platform::LogEntry& entry) override {
    if (entry.level == platform::LogLevel::Error) lines.emplace_back(entry.text);
  }
  std::vector<std::string> lines;
};

// What the player sees: the loaded scenes, every shown object with its text and whether it can
// be pressed, and what the platform shows over the game (an opened address, a test ad, the
// system dialog), or that the app has quit.
std::string visibleState(World& world) {
  // The string is only compared with another one of the same world: settle uses it to see when the
  // picture comes to rest, and replay to see whether a press changed anything. Slider values and
  // image fill are part of it, so a moving loading bar counts as change.
  std::string s;
  for (const auto& scene : world.loadedScenes()) s += scene->name() + ";";
  world.forEachObject([&s](GameObject& g) {
    if (!g.activeInHierarchy()) return;
    s += g.path();
    if (auto* text = g.getComponent<platform::Text>(); text && text->enabled()) s += "=" + text->text;
    if (auto* selectable = g.getComponent<platform::Selectable>()) s += selectable->isInteractable() ? "+" : "-";
    if (auto* slider = g.getComponent<platform::Slider>()) s += "@" + std::to_string(slider->value);
    if (auto* image = g.getComponent<platform::Image>()) s += "#" + std::to_string(image->drawnFraction());
    s += '\n';
  });
  auto& services = world.system<platform::Services>();
  // The number of opened addresses is enough to make a button that does nothing but open a link
  // count as having an effect.
  s += "urls " + std::to_string(services.urlOpener().opened().size());
  s += services.testAds().isShowing() ? " ad" : "";
  s += services.systemDialog().isOpen() ? " dialog" : "";
  s += world.quitRequested() ? " quit" : "";
  return s;
}

bool pressable(World& world, GameObject& g) {
  auto* button = g.getComponent<platform::Button>();
  auto* rect = g.getComponent<platform::RectTransform>();
  if (!button || !rect || !g.activeInHierarchy() || !button->isInteractable()) return false;
  // The hit test asks what lies on top at the button's centre, so a button covered by another
  // panel is left out. A hit on a child, such as the caption drawn on the button, still counts as
  // the button.
  GameObject* hit = world.system<platform::Ui>().hitTest(rect->canvasRect().center());
  return hit && (hit == &g || hit->isChildOf(g));
}

std::vector<std::string> pressableButtons(World& world) {
  std::vector<std::string> out;
  world.forEachObject([&](GameObject& g) {
    if (pressable(world, g)) out.push_back(g.path());
  });
  return out;
}

// The caption a button shows: the texts drawn on it, in order.
std::string captionOf(GameObject& button) {
  std::string caption;
  for (auto* text : button.getComponentsInChildren<platform::Text>())
    if (text->enabled() && !text->text.empty()) caption += (caption.empty() ? "" : " ") + text->text;
  return caption;
}

// A screen: the scene, the panels its canvases show and the buttons that can be pressed with
// their captions, so that two pages of one scene with other captions or other unlocked buttons
// are two screens.
std::string screenKey(World& world) {
  std::string key = world.activeScene() ? world.activeScene()->name() : "(no scene)";
  std::vector<std::string> panels;
  world.forEachObject([&panels](GameObject& g) {
    // Only objects directly below a canvas count as panels. A change deeper down makes another
    // screen only when it alters the pressable buttons or their captions.
    if (g.activeInHierarchy() && g.parent() && g.parent()->getComponent<platform::Canvas>()) panels.push_back(g.path());
  });
  key += " [";
  for (size_t i = 0; i < panels.size(); ++i) key += (i ? ", " : "") + panels[i];
  key += "] pressable [";
  bool first = true;
  world.forEachObject([&](GameObject& g) {
    if (!pressable(world, g)) return;
    const std::string caption = captionOf(g);
    // A button Play with the caption START adds "Play 'START'"; without a caption it adds just
    // "Play".
    key += (first ? "" : ", ") + g.name() + (caption.empty() ? "" : " '" + caption + "'");
    first = false;
  });
  return key + "]";
}

float colourDistance(platform::Color a, platform::Color b) {
  // The largest difference of a single channel, alpha left out: (0.5, 0.5, 0.5) and (0.55, 0.5,
  // 0.45) are 0.05 apart, which is under the 0.08 limit of checkCaptions.
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// Captions drawn in the colour of what lies behind their centre: the last opaque plain image
// drawn before them that covers it, else the colour the shown camera clears the screen with.
void checkCaptions(World& world, const std::string& where, std::vector<std::string>& problems) {
  struct Drawn {
    platform::Rect rect;
    platform::Color color;
    bool plain;  // a colour without a picture
  };
  std::vector<Drawn> drawn;
  platform::Color clear = platform::Color::black();
  if (const platform::Camera* camera = platform::Camera::shown(world)) clear = camera->backgroundColor;
  // The walk visits parents before children and siblings in order, so drawn holds what was painted
  // before the text at hand. The lambda receives itself as an argument because it cannot name
  // itself inside its own body.
  auto visit = [&](auto&& self, GameObject& g) -> void {
    if (!g.activeInHierarchy()) return;
    auto* rect = g.getComponent<platform::RectTransform>();
    // Images of half opacity or less are passed over, as what lies behind them still shows
    // through. An object's own image is stored before its text is checked, so it can be that
    // text's background.
    if (auto* image = g.getComponent<platform::Image>(); image && image->enabled() && rect && image->color.a > 0.5f)
      drawn.push_back({rect->canvasRect(), image->color, !image->sprite});
    if (auto* text = g.getComponent<platform::Text>(); text && text->enabled() && rect && !text->text.empty()) {
      platform::Vector2 centre = rect->canvasRect().center();
      platform::Color behind = clear;
      bool known = true;
      // Searched from the last drawn backwards, so the first image containing the centre is the
      // topmost one. If it has a sprite, the colour under the caption is not known and no
      // comparison is made.
      for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if (!it->rect.contains(centre)) continue;
        behind = it->color;
        known = it->plain;
        break;
      }
      // Nearly transparent text is exempt, since a caption faded out on purpose would otherwise be
      // reported.
      if (known && text->color.a > 0.1f && colourDistance(text->color, behind) < 0.08f)
        problems.push_back("the caption '" + text->text + "' (" + g.path() +
                           ") is drawn in its background's colour: " + where);
    }
    for (auto& child : g.children()) self(self, *child);
  };
  for (const auto& scene : world.loadedScenes())
    for (auto& root : scene->rootObjects())
      if (root->getComponent<platform::Canvas>()) visit(visit, *root);
}

}  // namespace

// The values must be integers, because replay stores each of them with setInt. An unknown name
// gives no store, which is different from the empty store of "fresh".
std::optional<json> namedStore(const std::string& name) {
  if (name == "fresh") return json::object();
  if (name == "unlocked")
    return json{{"LevelOpen", 5},       {"LevelOpen2", 10}, {"LevelOpenSelection", 20},
                {"MissionOpen", 2},     {"Tank1", 2},       {"Tank2", 5},
                {"Tank3", 5},           {"Horse1", 4},      {"Playerselect1", 6},
                {"RateUsPanelCheck", 1}};
  return std::nullopt;
}

std::set<GameplayLevel> autoplayedMissions(const std::string& dir, std::vector<std::string>* problems) {
  std::set<GameplayLevel> out;
  std::error_code ec;
  // A missing folder is not a problem in itself and gives an empty set; the crawler then reports
  // each mission it enters as played by no scenario.
  if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return out;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions switched off, malformed text gives a discarded JSON value instead of a
    // throw, and that value goes on to declaredAutoplay.
    json scenario = json::parse(in, nullptr, false);
    try {
      if (auto at = declaredAutoplay(scenario)) out.insert(*at);
    } catch (const std::exception& e) {
      // An exception is noted under the file's name and the loop continues, so one bad scenario
      // does not hide the others.
      if (problems) problems->push_back(entry.path().filename().string() + ": " + e.what());
    }
  }
  return out;
}

std::string RouteCrawlResult::report() const {
  std::ostringstream out;
  out << "screens (" << screens.size() << "):\n";
  for (const auto& s : screens) out << "  " << s << "\n";
  out << "edges (" << edges.size() << ", " << presses << " presses):\n";
  for (const auto& e : edges) out << "  " << e << "\n";
  out << "missions entered (" << missions.size() << "):";
  for (const auto& m : missions) out << " [" << m.describe() << "]";
  out << "\n";
  if (!allowed.empty()) {
    out << "known and allowed (" << allowed.size() << "):\n";
    for (const auto& p : allowed) out << "  " << p << "\n";
  }
  if (problems.empty()) {
    out << "routes: PASSED\n";
  } else {
    out << "routes: FAILED (" << problems.size() << ")\n";
    for (const auto& p : problems) out << "  " << p << "\n";
  }
  return out.str();
}

namespace {

// Serves one walk: the result and the maps grow through run and are not reset. Routes are looked
// up by their description, which replay also uses in problem texts.
class Crawler {
 public:
  explicit Crawler(const RouteCrawlOptions& o) : options_(o) {
    autoplayed_ = autoplayedMissions(o.scenariosDir, &result_.problems);
  }

  RouteCrawlResult run() {
    std::deque<Route> queue;
    Reached start = replay({});
    // No world means that the start scene did not load; replay has already recorded why.
    if (!start.world) return result_;
    enqueue(start, {}, queue);
    while (!queue.empty()) {
      Route route = queue.front();
      queue.pop_front();
      // The lookups use at(), which throws for an unknown key. They hold because enqueue fills
      // keys_, ids_ and buttons_ before it puts a route in the queue.
      const int from = ids_.at(keyOf(route));
      // This is a reference into buttons_, which enqueue extends during the loop; inserting into a
      // std::map leaves references to its other elements valid.
      for (const std::string& button : buttonsOf(route)) {
        Route next = route;
        next.push_back(button);
        Reached r = replay(next);
        if (!r.world) continue;
        // Missions and quitting get a label but no screen number and are not queued, so the walk
        // does not go on inside them. An edge to a screen reads "S1 --button--> S3".
        std::string to = r.mission ? (r.freePlay ? "free play " : "mission ") + r.mission->describe()
                         : r.quit  ? "(app quits)"
                                   : "";
        if (to.empty()) to = "S" + std::to_string(enqueue(r, next, queue));
        result_.edges.push_back("S" + std::to_string(from) + " --" + button + "--> " + to);
      }
    }
    return result_;
  }

 private:
  struct Reached {
    std::unique_ptr<World> world;
    std::string key;  // the screen
    std::optional<GameplayLevel> mission;
    bool freePlay = false;
    bool quit = false;
  };

  const std::string& keyOf(const Route& route) { return keys_.at(describeRoute(route)); }
  const std::vector<std::string>& buttonsOf(const Route& route) { return buttons_.at(describeRoute(route)); }

  // A new screen gets an id, its checks and its place in the queue; a known one its id.
  int enqueue(Reached& r, const Route& route, std::deque<Route>& queue) {
    keys_[describeRoute(route)] = r.key;
    // The size is taken before the insertion, so ids start at 1 and, with three screens known, the
    // next one gets 4. For a known key emplace changes nothing and the iterator points at the
    // earlier id.
    auto [it, added] = ids_.emplace(r.key, static_cast<int>(ids_.size()) + 1);
    if (!added) return it->second;
    std::vector<std::string> buttons = pressableButtons(*r.world);
    buttons_[describeRoute(route)] = buttons;
    result_.screens.push_back("S" + std::to_string(it->second) + " " + r.key +
                              " buttons: " + std::to_string(buttons.size()));
    const std::string where = "screen S" + std::to_string(it->second) + " (" + describeRoute(route) + ")";
    if (buttons.empty()) result_.problems.push_back("no way onward or back from " + where);
    checkCaptions(*r.world, where, result_.problems);
    queue.push_back(route);
    return it->second;
  }

  // Runs frames until what is shown has not changed for the settling time (or a mission has
  // begun, or the app quit), at most the press time.
  void settle(World& world) {
    // A screen that never comes to rest, such as one with an endless animation, is left at this
    // limit without a problem being recorded.
    const double end = world.time().unscaledTime() + options_.maxPressSeconds;
    std::string last = visibleState(world);
    double stableSince = world.time().unscaledTime();
    while (world.time().unscaledTime() < end && !world.quitRequested()) {
      world.frame();
      // A mission ends the route, and its picture may keep changing, so there is no waiting for
      // stillness.
      if (gameplayLevel(world)) {
        world.runFrames(2);
        return;
      }
      std::string now = visibleState(world);
      // Each change restarts the wait: with settleSeconds at 0.5 and the last change at 2.4 s, the
      // loop ends at the first unchanged frame from 2.9 s on.
      if (now != last) {
        last = std::move(now);
        stableSince = world.time().unscaledTime();
      } else if (world.time().unscaledTime() - stableSince >= options_.settleSeconds) {
        return;
      }
    }
  }

  bool withAdLayer(World& world) const {
    return options_.adManager && std::filesystem::exists(world.assetPath("prefabs/ad_manager.prefab.json"));
  }

  Reached replay(const Route& route) {
    Reached r;
    ++result_.presses;
    platform::WorldOptions o;
    o.assetsDir = options_.assetsDir;
    o.settings["network"] = "none";  // the walk is the same whatever listens on this machine
    auto world = std::make_unique<World>(std::move(o));
    auto errors = std::make_unique<ErrorLines>();
    // The log takes ownership of the sink, so this plain pointer may be used only while the world
    // lives.
    ErrorLines* seen = errors.get();
    world->log().addSink(std::move(errors));
    ScenarioHooks::installWorld(*world);
    // The store is filled before the start scene loads, so that its scripts find these values when
    // they first run.
    for (auto& [key, value] : options_.prefs.items()) world->prefs().setInt(key, value.get<int>());
    if (withAdLayer(*world) &&
        std::filesystem::exists(world->assetPath("StreamingAssets/" + options_.gameId + "UserDetails.xml")))
      readPackedLocalDocument(*world, options_.gameId);
    if (!world->loadSceneNow(options_.startScene)) {
      // The latest error line is added as the likeliest reason for the failure.
      result_.problems.push_back("the start scene '" + options_.startScene + "' cannot be loaded" +
                                 (seen->lines.empty() ? std::string() : ": " + seen->lines.back()));
      return r;
    }
    if (withAdLayer(*world)) makeAdManager(*world);
    settle(*world);
    for (size_t i = 0; i < route.size(); ++i) {
      std::string before = visibleState(*world);
      platform::ClickResult click = world->system<platform::Ui>().press(route[i]);
      // Returning without a world tells run to record no edge and to queue nothing for this route.
      if (click != platform::ClickResult::Clicked) {
        result_.problems.push_back("replaying " + describeRoute(route) + ": " + route[i] + " " +
                                   platform::describe(click));
        return r;
      }
      settle(*world);
      // Only the last press is judged. The earlier ones were each the last press of a shorter
      // route that was replayed before this one was built.
      if (i + 1 == route.size() && visibleState(*world) == before)
        result_.problems.push_back("the button does nothing visible: " + describeRoute(route));
    }
    // Only the first error of a replay is considered, and the same text is reported once, with the
    // first route that met it. Otherwise an error in the start scene would come back with every
    // route.
    if (!seen->lines.empty() && reportedErrors_.insert(seen->lines.front()).second)
      result_.problems.push_back("error '" + seen->lines.front() + "' on the route " + describeRoute(route));
    r.quit = world->quitRequested();
    r.mission = gameplayLevel(*world);
    r.key = screenKey(*world);
    if (r.mission) {
      r.freePlay = freePlay(*world);
      result_.missions.insert(*r.mission);
      // A mission may be reached by several routes; missingReported_ keeps the complaint to the
      // first of them.
      if (!autoplayed_.count(*r.mission) && missingReported_.insert(*r.mission).second)
        result_.problems.push_back("no scenario plays " + r.mission->describe() +
                                   (r.freePlay ? "" : " to its success panel") + " (" + describeRoute(route) + ")");
    }
    // Moved last, as the lines above still read from the world. enqueue needs it alive to list the
    // buttons and check the captions.
    r.world = std::move(world);
    return r;
  }

  RouteCrawlOptions options_;
  RouteCrawlResult result_;
  std::set<GameplayLevel> autoplayed_, missingReported_;
  std::set<std::string> reportedErrors_;
  std::map<std::string, int> ids_;                           // screen key -> id
  std::map<std::string, std::string> keys_;                  // route -> screen key
  std::map<std::string, std::vector<std::string>> buttons_;  // route -> its screen's buttons
};

}  // namespace

RouteCrawlResult crawlRoutes(const RouteCrawlOptions& options) {
  RouteCrawlResult r = Crawler(options).run();
  std::vector<std::string> kept;
  for (std::string& p : r.problems) {
    bool known = std::any_of(options.allowed.begin(), options.allowed.end(),
                             [&p](const std::string& a) { return !a.empty() && p.rfind(a, 0) == 0; });
    (known ? r.allowed : kept).push_back(std::move(p));
  }
  r.problems = std::move(kept);
  return r;
}

}  // namespace app
