#pragma once
// One run of the ad layer for a test: a World on the shipped assets (the ad manager prefab and
// assets/sandbox-ads.json), a configuration document parsed as the packed local one, sandbox
// fill rates, and the ad manager made from its prefab. Time passes in frames of the simulated
// clock; the sandbox networks answer after their latency.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../config/config_fixture.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/sandbox_ad_overrides.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/services.h"

namespace adtest {

using configtest::Attrs;

// Every network and kind filled at `fill`.
inline nlohmann::json allFilled(double fill) {
  nlohmann::json j;
  for (const char* key : {"admob", "fb", "unityad", "chartboost", "startapp", "ironsource", "applovin"}) {
    auto network = MxtAdSdk::sandboxNetworkForKey(key);
    for (auto& [name, kinds] : platform::SandboxAdConfig::networkKinds())
      if (name == *network)
        for (auto k : kinds) j[key][std::string(platform::adKindName(k))]["fill"] = fill;
  }
  return j;
}

inline platform::WorldOptions runOptions() {
  platform::WorldOptions o;
  o.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
  return o;
}

class AdRun {
 public:
  // `attrs` are laid over the attributes every document needs; `fills` over the sandbox networks.
  explicit AdRun(const Attrs& attrs = {}, const nlohmann::json& fills = allFilled(1.0), bool adManager = true)
      : world(runOptions()) {
    world.log().capture();
    std::string error = MxtAdSdk::applySandboxAdOverrides(services(), fills);
    EXPECT_EQ(error, "");
    MxtAdSdk::ZorvikAds::attach(world);
    MxtAdSdk::xmltype = MxtAdSdk::XML::Local;
    MxtAdSdk::ZorvikAds::dataObj = configtest::document({configtest::with(configtest::requiredAttrs(), attrs)});
    EXPECT_FALSE(MxtAdSdk::ZorvikAds::ParseJson().has_value());
    if (adManager) {
      world.instantiate(platform::PrefabRef{"ad_manager"});
      world.frame();
    }
  }

  platform::Services& services() { return world.system<platform::Services>(); }
  platform::SandboxAdNetwork& net(const char* key) {
    return services().sandboxNetwork(*MxtAdSdk::sandboxNetworkForKey(key));
  }
  platform::TestAdOverlay& overlay() { return services().testAds(); }
  MxtAdSdk::AdsMainManagerController& controller() {
    return *MxtAdSdk::live(MxtAdSdk::AdsMainManagerController::instance);
  }
  int events(const std::string& name) { return services().analytics().eventCount(name, "flurry"); }
  int logCount(const std::string& line) { return world.log().capture().count(line); }
  bool logged(const std::string& line) { return world.log().capture().contains(line); }
  void seconds(double s) { world.runSeconds(s); }
  // The full-screen ad on top was closed by the player (after it ran to its end when `watched`).
  void closeAd(bool watched = false) {
    ASSERT_TRUE(overlay().top()) << "no full-screen ad on screen";
    if (watched)
      while (!overlay().top()->completed) world.frame();
    overlay().closeTop();
    world.frame();
  }

  platform::World world;
};

}  // namespace adtest
