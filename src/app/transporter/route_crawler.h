#pragma once
// Walks every route a player can take through the menus, breadth first: from the main menu of a
// given store it presses every pressable button of every screen it reaches (a screen is a scene
// with the panels it shows), each route replayed on a fresh World from the start, and stops at
// the missions. It reports, naming the route:
//   - a screen with no way onward or back (no pressable button);
//   - a button that does nothing visible (the scene, the shown objects and texts, the opened
//     addresses, the test ad and the system dialog are as before);
//   - an error in the log (a scene that fails to load among them);
//   - a caption drawn in the colour of what lies behind it;
//   - a mission entered that no scenario plays to its success panel (the scenarios' "autoplay"),
//     or a free-play scene (one without mission dialogs) that no scenario plays.
// The graph it walked (screens, buttons, edges) is printed with the result.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/transporter/gameplay_level.h"

namespace app {

struct RouteCrawlOptions {
  std::string assetsDir = "assets";
  std::string scenariosDir;  // where the "autoplay" declarations are read; empty: none
  std::string startScene = "MainMenu";
  nlohmann::json prefs = nlohmann::json::object();  // the store the walk starts from
  // The menus as a player meets them after the loading scene: the ad manager made from its
  // prefab when the assets have one, and the packed local configuration document of that game
  // id read when the assets have it (so the menu's offers it switches on are shown). No
  // configuration server is asked (the run has no network); the networks are the sandbox ones.
  bool adManager = true;
  std::string gameId = "Transporter";
  double settleSeconds = 0.5;   // a screen counts as settled after this long unchanged
  double maxPressSeconds = 15;  // a press's effects are waited for at most this long
  // Problems known and tracked elsewhere: one that begins with any of these texts is reported
  // apart and does not fail the walk.
  std::vector<std::string> allowed;
};

struct RouteCrawlResult {
  std::vector<std::string> screens;  // "S3 LevelSelection [Canvas/Background, ...]"
  std::vector<std::string> edges;    // "S1 --Canvas/Play--> S2"
  std::vector<std::string> problems;
  std::vector<std::string> allowed;  // problems the options allow
  std::set<GameplayLevel> missions;  // the missions the routes enter
  int presses = 0;
  bool passed() const { return problems.empty(); }
  std::string report() const;  // the graph and the problems, as printed
};

// The stores the crawler walks from: "fresh" (nothing stored) and "unlocked" (every level,
// page, mission and vehicle level open); none for another name.
std::optional<nlohmann::json> namedStore(const std::string& name);

// The missions the scenarios of `dir` declare they play to the success panel.
std::set<GameplayLevel> autoplayedMissions(const std::string& dir, std::vector<std::string>* problems);

RouteCrawlResult crawlRoutes(const RouteCrawlOptions& options);

}  // namespace app
