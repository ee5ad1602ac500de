/*
 * Connects the ad configuration to a running world and offers operations on the loaded data.
 * attach fills the shared environment through which logging, preferences, reachability and
 * installed-package checks work, so those depend on it having run. The remaining methods parse the
 * current document, edit the network order and answer small questions about packages.
 */
#include "ads/config/zorvik_ads.h"

#include <algorithm>

#include "ads/config/a_game_utils.h"
#include "ads/config/ad_ids.h"
#include "ads/config/config_document_parser.h"
#include "ads/config/config_environment.h"
#include "ads/config/utils_mxt_sdk.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/net/reachability.h"
#include "platform/services/analytics/analytics_event.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

void ZorvikAds::attach(platform::World& world) {
  auto& env = ConfigContext::environment.get();
  env.world = &world;
  env.log = &world.log();
  // The callbacks hold the world by reference, so it must outlive their use.
  env.isReachable = [&world] { return world.system<platform::Reachability>().isReachable(); };
  env.analyticsEvent = [&world](std::string_view name) { platform::analyticsEvent(world, name); };
  env.isInstalled = [&world](std::string_view id) {
    return world.system<platform::Services>().packageManager().isInstalled(id);
  };
  env.prefs = &world.prefs();
  env.android = world.platform() == "android";
  const auto& settings = world.settings();
  // A seed that is absent, negative or not an integer leaves the previous one in place.
  if (settings.contains("configSeed") && settings["configSeed"].is_number_unsigned()) {
    env.seed = settings["configSeed"].get<uint64_t>();
  }
  // A pass phrase already present is kept, so attaching again does not reload it; a failed load is
  // logged and attach still completes.
  if (AGameUtils::Cipher_Passwords().empty()) {
    if (auto error = AGameUtils::loadCipherPassword(world.options().assetsDir)) {
      world.log().error("ad configuration: " + *error);
    }
  }
}

std::optional<std::string> ZorvikAds::ParseJson() {
  ConfigDocumentParser parser;
  // No value means success here; a returned string is the error.
  if (parser.parse(dataObj->str())) return std::nullopt;
  std::string error = parser.firstError().value_or("the document could not be read");
  if (auto* log = ConfigContext::environment->log) log->error("ad configuration: " + error);
  return error;
}

void ZorvikAds::InitializeAllAdNetworks() {
  if (auto* prefs = ConfigContext::environment->prefs) prefs->setString("StartAppID", AdIDs::StartAppID->str());
}

void ZorvikAds::setdata_orderstring(int32_t mp_id, std::string_view order) {
  auto& entries = ni->idnetowrk.adnetwork;
  // Old entries of this network go first, so a repeated call replaces its order instead of
  // extending it.
  entries.erase(
      std::remove_if(entries.begin(), entries.end(), [mp_id](const ADNetwork& n) { return n.mp_id == mp_id; }),
      entries.end());
  int32_t k = 0;
  size_t start = 0;
  // "a,b" adds "a" with 0 and "b" with 1. Empty parts are kept, so an empty order still adds one
  // empty entry.
  while (true) {
    size_t comma = order.find(',', start);
    ni->addata(
        mp_id,
        std::string(order.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)),
        k++);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
}

std::optional<std::string> ZorvikAds::GetProductName(std::string_view url) {
  size_t slash = url.rfind('/');
  if (slash == std::string_view::npos || url.find('.') == std::string_view::npos) return std::nullopt;
  std::string_view file = url.substr(slash + 1);
  // Only the last dot counts, because package names contain dots themselves:
  // "pics/com.demo.app.png" gives "com.demo.app".
  size_t dot = file.rfind('.');
  // A last path segment without an extension, or with nothing before it, names no package.
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return std::string(file.substr(0, dot));
}

bool ZorvikAds::isapppresent(std::string_view packageId) {
  const auto& env = *ConfigContext::environment;
  // Off Android, or before a check is installed, every package counts as absent.
  if (!env.android || !env.isInstalled) return false;
  return env.isInstalled(packageId);
}

ConfigText ZorvikAds::getaddsurlpackage() {
  // Index 9 is never chosen.
  return (*arrpackages)[static_cast<size_t>(ConfigContext::random().pick(9))];
}

}  // namespace MxtAdSdk
