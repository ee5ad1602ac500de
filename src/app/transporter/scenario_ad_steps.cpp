#include "app/transporter/scenario_ad_steps.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/config/config_document_kind.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/sandbox_ad_overrides.h"
#include "platform/core/world.h"
#include "platform/services/sandbox_ad_network.h"
#include "platform/services/services.h"

namespace app {

using nlohmann::json;

namespace {

// TEXT, or {"file": PATH} relative to the scenario's folder.
std::string textOrFile(const json& v, const std::string& folder, std::string* error) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_object() && v.contains("file") && v["file"].is_string()) {
    auto path = std::filesystem::path(folder) / v["file"].get<std::string>();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      *error = "cannot read " + path.string();
      return {};
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  *error = "expected a text or {\"file\": PATH}";
  return {};
}

platform::Services& services(platform::World& world) { return world.system<platform::Services>(); }

// Real seconds a shown test ad may still need before it counts as watched.
constexpr double kWatchLimit = 120;

}  // namespace

bool ScenarioAdSteps::isSetupKey(const std::string& key) {
  return key == "config_document" || key == "ads" || key == "ad_manager";
}

std::string ScenarioAdSteps::setupBeforeScene(platform::World& world, const json& setup, const std::string& folder) {
  if (setup.contains("config_document")) {
    std::string error;
    std::string text = textOrFile(setup["config_document"], folder, &error);
    if (!error.empty()) return "setup.config_document: " + error;
    MxtAdSdk::ZorvikAds::attach(world);
    MxtAdSdk::xmltype = MxtAdSdk::XML::Local;
    MxtAdSdk::ZorvikAds::temp_parsingxml(std::move(text));
  }
  if (setup.contains("ads")) {
    std::string error = MxtAdSdk::applySandboxAdOverrides(services(world), setup["ads"]);
    if (!error.empty()) return "setup.ads." + error;
  }
  return {};
}

std::string ScenarioAdSteps::setupAfterScene(platform::World& world, const json& setup) {
  if (!setup.contains("ad_manager")) return {};
  const json& v = setup["ad_manager"];
  if (!v.is_boolean()) return "setup.ad_manager: expected true or false";
  if (!v.get<bool>()) return {};
  world.instantiate(platform::PrefabRef{"ad_manager"});
  if (std::filesystem::exists(world.assetPath("prefabs/house_ad_loaders.prefab.json")))
    world.instantiate(platform::PrefabRef{"house_ad_loaders"});
  return {};
}

std::optional<std::string> ScenarioAdSteps::step(platform::World& world, const std::string& key, const json& v) {
  if (key == "time_scale") {
    if (!v.is_number() || v.get<double>() < 0) return "a time scale is a number not below 0";
    world.time().setTimeScale(v.get<float>());
    return "";
  }
  if (key == "ad") {
    auto& overlay = services(world).testAds();
    const auto* top = overlay.top();
    if (!top) return "no full-screen test ad is on screen";
    std::string action = v.is_string() ? v.get<std::string>() : "";
    int id = top->id;
    if (action == "watch") {
      const double end = world.time().unscaledTime() + kWatchLimit;
      while (overlay.top() && overlay.top()->id == id && !overlay.top()->completed) {
        if (world.time().unscaledTime() >= end) return "the test ad did not run to its end";
        world.frame();
      }
      if (!overlay.top() || overlay.top()->id != id) return "the test ad went away before it was watched";
      overlay.close(id);
    } else if (action == "close") {
      overlay.close(id);
    } else if (action == "click") {
      overlay.click(id);
    } else {
      return "an ad step is \"close\", \"watch\" or \"click\"";
    }
    world.frame();
    return "";
  }
  if (key == "dialog") {
    auto& dialog = services(world).systemDialog();
    std::string answer = v.is_string() ? v.get<std::string>() : "";
    if (answer != "ok" && answer != "cancel") return "a dialog step is \"ok\" or \"cancel\"";
    if (!(answer == "ok" ? dialog.pressOk() : dialog.pressCancel())) return "no system dialog is open";
    world.frame();
    return "";
  }
  return std::nullopt;
}

std::optional<std::string> ScenarioAdSteps::check(platform::World& world, const std::string& key, const json& v) {
  if (key == "expect_ads") {
    std::string netKey = v.value("network", "");
    auto network = MxtAdSdk::sandboxNetworkForKey(netKey);
    if (!network) return "no network key '" + netKey + "'";
    auto kind = platform::adKindFromName(v.value("kind", ""));
    if (!kind) return "no kind of ad '" + v.value("kind", "") + "'";
    auto& net = services(world).sandboxNetwork(*network);
    int loads = net.loadCount(*kind), shows = net.showCount(*kind);
    bool ok = (!v.contains("loads") || v["loads"].get<int>() == loads) && (!v.contains("shows") || v["shows"].get<int>() == shows);
    if (ok) return "";
    return std::string(*network) + " " + std::string(platform::adKindName(*kind)) + " ads: " + std::to_string(loads) +
           " loads, " + std::to_string(shows) + " shows";
  }
  if (key == "expect_event_count") {
    if (!v.is_array() || v.size() != 2 || !v[0].is_string() || !v[1].is_number_integer())
      return "expected [NAME, COUNT]";
    auto& analytics = services(world).analytics();
    std::string name = v[0].get<std::string>();
    // Every event goes to Flurry; a few go to the Facebook app events only.
    int n = std::max(analytics.eventCount(name, "flurry"), analytics.eventCount(name, "facebook"));
    return n == v[1].get<int>() ? "" : "the event \"" + name + "\" was sent " + std::to_string(n) + " times";
  }
  if (key == "expect_url_opened") {
    auto& urls = services(world).urlOpener();
    std::string want = v.is_string() ? v.get<std::string>() : "";
    if (urls.wasOpened(want)) return "";
    std::string seen;
    for (auto& o : urls.opened()) seen += (seen.empty() ? "" : ", ") + o.url;
    return "not opened; opened: " + (seen.empty() ? std::string("nothing") : seen);
  }
  return std::nullopt;
}

}  // namespace app
