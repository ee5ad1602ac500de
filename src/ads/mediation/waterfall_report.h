#pragma once
// The maker's waterfall report: plays N requests of each interstitial placement (SELECTION, GP,
// EXIT), of the banner and of the rewarded video through the real mediation controller and
// adapters on the sandbox networks, with the fill rates given, and counts per network and
// placement the load requests, the impressions, the share of requests each network filled and
// how often the fallback was reached. Each placement is played in a fresh run, with the ad
// manager made from its prefab and the document parsed as the packed local one.
//
// Between two requests the run goes on for `secondsBetween` real seconds, so that loads asked
// for by one request can finish before the next; a full-screen ad is closed as soon as it is up
// (a rewarded video once it ran to its end).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace MxtAdSdk {

struct WaterfallOptions {
  std::string document;                             // the plain configuration document
  nlohmann::json fills = nlohmann::json::object();  // {KEY: {KIND: {"fill": F, "latency": S}}}
  int requests = 100;                               // per placement
  double secondsBetween = 10;                       // real seconds between requests
  std::string assetsDir = "assets";                 // for the ad manager prefab and sandbox-ads.json
};

struct WaterfallRow {
  std::string network;  // order key
  int loads = 0;
  int impressions = 0;
};

struct WaterfallPlacement {
  std::string placement;  // "SELECTION", "GP", "EXIT", "banner", "rewarded"
  std::string kind;       // "interstitial", "banner", "rewarded"
  int requests = 0;
  int shown = 0;      // requests after which an ad was on screen
  int fallbacks = 0;  // requests that reached the fallback (StartApp, house ad, built-in)
  int rewards = 0;    // rewarded placement: rewards granted
  std::vector<WaterfallRow> networks;
};

struct WaterfallReport {
  std::string error;  // set when the report could not be made (the document does not parse, ...)
  std::vector<WaterfallPlacement> placements;
};

WaterfallReport runWaterfall(const WaterfallOptions& options);
std::string waterfallTable(const WaterfallReport& report);
nlohmann::json waterfallJson(const WaterfallReport& report);

}  // namespace MxtAdSdk
