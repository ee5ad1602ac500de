#pragma once
// The scenario setup keys and steps of the ad layer.
//   setup: "config_document" (TEXT or {"file": PATH}: a plain document parsed as the packed local
//          one), "ads" ({KEY: {KIND: {"fill": F, "latency": S}}}: the sandbox networks of the
//          run), "ad_manager" (true: the ad manager from its prefab, with the house-ad loaders
//          of the prefab "house_ad_loaders" when the build has it)
//   steps: {"time_scale": X}, {"ad": "close"|"watch"|"click"}, {"dialog": "ok"|"cancel"}
//   expectations: {"expect_ads": {"network": KEY, "kind": KIND, "loads": N, "shows": N}},
//          {"expect_event_count": [NAME, N]}, {"expect_url_opened": URL}
// Each function answers nullopt for a key it does not know; otherwise an error text (for
// expectations: what was seen), empty when the key was handled and held.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class World;
}

namespace app {

struct ScenarioAdSteps {
  static bool isSetupKey(const std::string& key);
  // Before the first scene: "config_document", then "ads". `folder` is the scenario file's folder.
  static std::string setupBeforeScene(platform::World& world, const nlohmann::json& setup, const std::string& folder);
  // After the first scene was loaded: "ad_manager".
  static std::string setupAfterScene(platform::World& world, const nlohmann::json& setup);
  static std::optional<std::string> step(platform::World& world, const std::string& key, const nlohmann::json& value);
  static std::optional<std::string> check(platform::World& world, const std::string& key, const nlohmann::json& value);
};

}  // namespace app
