/*
 * Measures the ad waterfall by simulation: runWaterfall() gives each of five plans its own world,
 * and playPlacement() sends the requests there and steps frames between them. The counters of the
 * sandbox networks and of analytics are not reset, so every result is the difference between two
 * snapshot() calls. An error in one placement ends the whole report. waterfallTable() and
 * waterfallJson() then render the same report as text or as data.
 */
#include "ads/mediation/waterfall_report.h"

#include <cstdio>
#include <functional>
#include <map>

#include "ads/config/config_document_kind.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/sandbox_ad_overrides.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

namespace {

using platform::AdKind;

// The order here is the order of the rows in each placement's report. "homead" gets its row from
// analytics events instead of from perNetwork.
constexpr const char* kKeys[] = {"admob",      "fb",       "unityad",  "chartboost",
                                 "ironsource", "applovin", "startapp", "homead"};
constexpr double kFrameTime = 0.05;

// Running totals since the world began, so one Counts means little alone; subtract an earlier one
// from a later one.
struct Counts {
  std::map<std::string, std::pair<int, int>> perNetwork;  // loads, shows
  int fallbacks = 0;
  int rewards = 0;
  int houseAds = 0;
};

// A key without a sandbox network is left out of the map, and a later read through operator[]
// yields a pair of zeros for it.
Counts snapshot(platform::Services& s, AdKind kind, const char* fallbackEvent) {
  Counts c;
  for (const char* key : kKeys) {
    auto name = sandboxNetworkForKey(key);
    if (!name) continue;
    auto& net = s.sandboxNetwork(*name);
    bool served = false;
    for (auto& [n, kinds] : platform::SandboxAdConfig::networkKinds())
      if (n == *name)
        for (auto k : kinds) served = served || k == kind;
    // A network that is not configured for this kind counts as 0 loads and 0 shows, and its
    // counters are not asked.
    c.perNetwork[key] = served ? std::pair{net.loadCount(kind), net.showCount(kind)} : std::pair{0, 0};
  }
  auto& a = s.analytics();
  if (kind == AdKind::Banner) {
    // A banner view shows itself when it loads and is hidden again until the controller wants
    // it: the controller's events tell the banners it showed.
    c.perNetwork["admob"].second = a.eventCount("ADShow Banner Admob", "flurry");
    c.perNetwork["fb"].second = a.eventCount("ADShow Banner Facebook", "flurry");
    // The controller's event comes in two spellings, and both are added so that either one counts.
    c.perNetwork["applovin"].second =
        a.eventCount("ADShow Banner Aplovin", "flurry") + a.eventCount("ADShow Banner applovin", "flurry");
    // No banner event is counted for these four, so their own show counts are dropped and only
    // their loads remain.
    for (const char* key : {"unityad", "chartboost", "ironsource", "startapp"}) c.perNetwork[key].second = 0;
  }
  c.fallbacks = a.eventCount(fallbackEvent, "flurry");
  c.rewards = a.eventCount("Video Reward", "flurry");
  c.houseAds = a.eventCount("ADShow fullscreen", "flurry") + a.eventCount("homead Ad show", "flurry");
  return c;
}

// One kind of request to replay. A rise in the count of fallbackEvent marks a request that reached
// the fallback.
struct PlacementPlan {
  std::string placement;
  AdKind kind;
  const char* fallbackEvent;
  std::function<void(AdsMainManagerController&)> request;
};

// Runs frames for `seconds` of real time, closing full-screen ads as the player would.
void play(platform::World& world, double seconds, bool watch) {
  auto& overlay = world.system<platform::Services>().testAds();
  const double end = world.time().unscaledTime() + seconds;
  // A video being watched runs to its end, also past the gap (within a bound).
  const double limit = end + 600;
  // The 1e-9 absorbs rounding in the summed frame times: a clock at 9.9999999999 with an end of 10
  // stops here instead of running one more frame.
  while (world.time().unscaledTime() + 1e-9 < end || (overlay.isShowing() && world.time().unscaledTime() < limit)) {
    world.frame();
    // Only the top ad is closed, one per frame, so stacked ads go away over several frames. When
    // watching, it stays until it reports completion.
    if (const auto* top = overlay.top(); top && (!watch || top->completed)) overlay.close(top->id);
  }
}

// Runs one plan from a new world to its finished counts. When the setup fails, *error is set and
// the returned placement holds only its name and kind.
WaterfallPlacement playPlacement(const WaterfallOptions& o, const PlacementPlan& plan, std::string* error) {
  WaterfallPlacement out;
  out.placement = plan.placement;
  out.kind = std::string(platform::adKindName(plan.kind));
  platform::WorldOptions wo;
  wo.assetsDir = o.assetsDir;
  wo.frameTime = kFrameTime;
  wo.readBuildList = false;
  platform::World world(wo);
  auto& services = world.system<platform::Services>();
  // The fill rates go in before the ad manager exists, so the loads begun at startup already meet
  // them.
  if (std::string e = applySandboxAdOverrides(services, o.fills); !e.empty()) {
    *error = "fill rates: " + e;
    return out;
  }
  ZorvikAds::attach(world);
  // ParseJson() takes no argument: the source type and the document have to be set before it is
  // called.
  xmltype = XML::Local;
  ZorvikAds::dataObj = o.document;
  if (auto e = ZorvikAds::ParseJson()) {
    *error = "the document: " + *e;
    return out;
  }
  world.instantiate(platform::PrefabRef{"ad_manager"});
  world.frame();
  auto* controller = live(AdsMainManagerController::instance);
  if (!controller) {
    *error = "the ad manager prefab holds no mediation controller";
    return out;
  }
  // Startup caching and one full interval of play come before the first request, so early loads
  // get time to finish.
  AdsMainManagerController::cacheStartupInterstitials(world);
  const bool watch = plan.kind == AdKind::Rewarded;
  play(world, o.secondsBetween, watch);
  // Loads made during startup are already in this snapshot and so drop out of the network rows.
  Counts start = snapshot(services, plan.kind, plan.fallbackEvent);
  for (int i = 0; i < o.requests; ++i) {
    Counts before = snapshot(services, plan.kind, plan.fallbackEvent);
    plan.request(*controller);
    world.frame();
    // Read before play(), which closes a full-screen ad and would leave nothing to see here.
    bool shown = services.testAds().isShowing();
    play(world, o.secondsBetween, watch);
    Counts after = snapshot(services, plan.kind, plan.fallbackEvent);
    // Catches what the look after the first frame misses: banners, and full-screen ads that came
    // up later in the interval.
    for (auto& [key, lc] : after.perNetwork) shown = shown || lc.second > before.perNetwork[key].second;
    shown = shown || after.houseAds > before.houseAds;
    // A bool adds 0 or 1, so a request with two impressions is one shown request, while the
    // network rows count both impressions.
    out.shown += shown;
    out.fallbacks += after.fallbacks > before.fallbacks;
  }
  Counts end = snapshot(services, plan.kind, plan.fallbackEvent);
  for (const char* key : kKeys) {
    WaterfallRow row{key};
    if (std::string(key) == "homead") {
      // House ads have no load counter here, so the loads of this row stay 0.
      row.impressions = end.houseAds - start.houseAds;
    } else {
      row.loads = end.perNetwork[key].first - start.perNetwork[key].first;
      row.impressions = end.perNetwork[key].second - start.perNetwork[key].second;
    }
    out.networks.push_back(row);
  }
  out.rewards = end.rewards - start.rewards;
  out.requests = o.requests;
  return out;
}

}  // namespace

WaterfallReport runWaterfall(const WaterfallOptions& o) {
  WaterfallReport report;
  if (o.requests < 1) {
    report.error = "the number of requests must be at least 1";
    return report;
  }
  // The three interstitial plans can share one fallback event because each plan is counted in its
  // own world.
  const std::vector<PlacementPlan> plans = {
      {"SELECTION", AdKind::Interstitial, "ADShow Not AT ALL", [](auto& c) { c.Load_Instertitial_Selection_Ad(); }},
      {"GP", AdKind::Interstitial, "ADShow Not AT ALL", [](auto& c) { c.Load_Instertitial_GP_Ad(); }},
      {"EXIT", AdKind::Interstitial, "ADShow Not AT ALL", [](auto& c) { c.Load_Instertitial(); }},
      {"banner", AdKind::Banner, "NotATALL Banner",
       [](auto& c) {
         // Hiding the banner first makes each request start from the same state instead of from
         // the banner of the previous one.
         c.hide_Banner();
         c.Load_Banner_Ad();
       }},
      {"rewarded", AdKind::Rewarded, "RewardVideo StartApp", [](auto& c) { c.loadReward_VideoAd(); }},
  };
  for (const auto& plan : plans) {
    std::string error;
    WaterfallPlacement p = playPlacement(o, plan, &error);
    // Placements already collected are thrown away, so a report holds either an error or all five
    // placements.
    if (!error.empty()) {
      report.error = error;
      report.placements.clear();
      return report;
    }
    report.placements.push_back(std::move(p));
  }
  return report;
}

std::string waterfallTable(const WaterfallReport& report) {
  if (!report.error.empty()) return "waterfall: " + report.error + "\n";
  std::string out;
  // snprintf cuts a longer line to fit this buffer. The reward count and the line end are appended
  // outside it and are not cut.
  char line[160];
  for (const auto& p : report.placements) {
    std::snprintf(line, sizeof line, "%s (%s): %d requests, %d shown, %d reached the fallback", p.placement.c_str(),
                  p.kind.c_str(), p.requests, p.shown, p.fallbacks);
    out += line;
    if (p.kind == "rewarded") out += ", " + std::to_string(p.rewards) + " rewards";
    out += "\n";
    std::snprintf(line, sizeof line, "  %-11s %7s %12s %11s\n", "network", "loads", "impressions", "fill share");
    out += line;
    for (const auto& r : p.networks) {
      // 25 impressions in 100 requests give 25.0. The share can pass 100 when requests bring more
      // than one impression each.
      double share = p.requests ? 100.0 * r.impressions / p.requests : 0;
      std::snprintf(line, sizeof line, "  %-11s %7d %12d %10.1f%%\n", r.network.c_str(), r.loads, r.impressions, share);
      out += line;
    }
  }
  return out;
}

nlohmann::json waterfallJson(const WaterfallReport& report) {
  nlohmann::json j;
  if (!report.error.empty()) {
    // On an error the object holds this key alone, so a reader should look for it before
    // "placements".
    j["error"] = report.error;
    return j;
  }
  j["placements"] = nlohmann::json::array();
  for (const auto& p : report.placements) {
    nlohmann::json pj = {{"placement", p.placement}, {"kind", p.kind},           {"requests", p.requests},
                         {"shown", p.shown},         {"fallbacks", p.fallbacks}, {"networks", nlohmann::json::array()}};
    if (p.kind == "rewarded") pj["rewards"] = p.rewards;
    // Here the share is a fraction, 0.25 where the table prints 25.0%.
    for (const auto& r : p.networks)
      pj["networks"].push_back({{"network", r.network},
                                {"loads", r.loads},
                                {"impressions", r.impressions},
                                {"fill_share", p.requests ? static_cast<double>(r.impressions) / p.requests : 0.0}});
    j["placements"].push_back(std::move(pj));
  }
  return j;
}

}  // namespace MxtAdSdk
