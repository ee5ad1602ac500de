#pragma once
// Fill rates and latencies of the sandbox networks for one run, named by the configuration's
// network keys: {"admob": {"interstitial": {"fill": 0.5, "latency": 1}}, "fb": {...}, ...}.
// Used by the scenario setup key "ads" and by the waterfall report.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Services;
}

namespace MxtAdSdk {

// The sandbox network serving an order key ("admob" is "AdMob", "fb" "Audience Network", ...);
// none for "homead" and unknown keys.
std::optional<std::string_view> sandboxNetworkForKey(std::string_view key);

// Applies the overrides over what the networks have; what is not named keeps its settings.
// Returns an error naming the key and what is wrong ("fb.banner.fill: 1.5 is not in [0, 1]"),
// empty on success; nothing is applied when there is an error.
std::string applySandboxAdOverrides(platform::Services& services, const nlohmann::json& overrides);

}  // namespace MxtAdSdk
