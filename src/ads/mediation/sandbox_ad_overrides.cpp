/*
 * Turns a JSON object of network, ad kind and field into settings on the sandbox networks. It
 * works in two passes: the first checks every entry and collects the resulting settings, the
 * second writes them, so an error found late leaves all networks as they were. Error texts are
 * built from the path walked so far, such as "fb.banner.fill".
 */
#include "ads/mediation/sandbox_ad_overrides.h"

#include <array>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

namespace {
// The views point at string literals, so names returned from this table stay valid for the whole
// run.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNetworks = {{
    {"admob", "AdMob"},
    {"fb", "Audience Network"},
    {"unityad", "Unity Ads"},
    {"chartboost", "Chartboost"},
    {"startapp", "StartApp"},
    {"ironsource", "IronSource"},
    {"applovin", "AppLovin"},
}};

// A network absent from the sandbox's list counts as serving nothing.
bool serves(std::string_view network, platform::AdKind kind) {
  for (auto& [name, kinds] : platform::SandboxAdConfig::networkKinds())
    if (name == network)
      for (auto k : kinds)
        if (k == kind) return true;
  return false;
}
}  // namespace

std::optional<std::string_view> sandboxNetworkForKey(std::string_view key) {
  for (auto& [k, name] : kNetworks)
    if (k == key) return name;
  return std::nullopt;
}

std::string applySandboxAdOverrides(platform::Services& services, const nlohmann::json& overrides) {
  if (!overrides.is_object()) return "expected an object of network keys";
  struct Change {
    std::string_view network;
    platform::AdKind kind;
    platform::SandboxAdSettings settings;
  };
  std::vector<Change> changes;
  for (auto& [key, kinds] : overrides.items()) {
    auto network = sandboxNetworkForKey(key);
    if (!network) return key + ": not a network key (admob, fb, unityad, chartboost, startapp, ironsource, applovin)";
    if (!kinds.is_object()) return key + ": expected an object of ad kinds";
    for (auto& [kindName, values] : kinds.items()) {
      std::string where = key + "." + kindName;
      auto kind = platform::adKindFromName(kindName);
      if (!kind) return where + ": not a kind of ad (interstitial, banner, rewarded, native, splash)";
      if (!serves(*network, *kind)) return where + ": " + std::string(*network) + " serves no " + kindName + " ads";
      if (!values.is_object()) return where + ": expected {\"fill\": F, \"latency\": S}";
      // Starts from the present settings, so with latency 2 in force, {"fill": 0.5} changes the
      // fill and keeps the 2.
      platform::SandboxAdSettings s = services.sandboxNetwork(*network).settings(*kind);
      for (auto& [field, v] : values.items()) {
        if (field != "fill" && field != "latency") return where + "." + field + ": unknown (fill, latency)";
        if (!v.is_number()) return where + "." + field + ": expected a number";
        double x = v.get<double>();
        if (field == "fill") {
          // The negated range test also rejects NaN, which fails every comparison; 0 and 1
          // themselves pass.
          if (!(x >= 0 && x <= 1)) return where + ".fill: " + v.dump() + " is not in [0, 1]";
          s.fill = x;
        } else {
          // The upper bound is exclusive: 999999 passes, 1000000 does not.
          if (!(x >= 0 && x < 1e6)) return where + ".latency: " + v.dump() + " is not a number of seconds";
          s.latency = x;
        }
      }
      changes.push_back({*network, *kind, s});
    }
  }
  // Reached only when the whole object was valid; an empty object changes nothing and also returns
  // success.
  for (auto& c : changes) services.sandboxNetwork(c.network).setSettings(c.kind, c.settings);
  return {};
}

}  // namespace MxtAdSdk
