/*
 * Reads the configuration's current lists afresh on each call and keeps no copy, so a result can
 * differ from one call to the next.
 */
#include "ads/promo/house_ad_lists.h"

#include "ads/config/config_environment.h"
#include "ads/config/zorvik_ads.h"
#include "platform/core/world.h"

namespace MxtAdSdk {

bool HouseAdLists::onAndroid(platform::World& world) { return world.platform() == "android"; }

std::optional<std::string> HouseAdLists::pick(const std::vector<std::string>& list) {
  // An empty list has no valid index to draw, so it must be turned away before the random pick.
  if (list.empty()) return std::nullopt;
  return list[static_cast<size_t>(ConfigContext::random().pick(static_cast<int>(list.size())))];
}

std::optional<std::string> HouseAdLists::drawIcon(platform::World& world) {
  if (onAndroid(world)) return pick(*ZorvikAds::arlist);
  ConfigText entry = ZorvikAds::getaddsurlpackage();
  if (entry.empty()) return std::nullopt;
  return entry.str();
}

// Matches by substring: "com.a" is also counted in an entry for "com.ab", and an empty package
// matches every entry.
int HouseAdLists::countContaining(platform::World& world, const std::string& package) {
  int n = 0;
  if (onAndroid(world)) {
    for (const auto& e : *ZorvikAds::arlist) n += e.find(package) != std::string::npos;
  } else {
    for (const auto& e : *ZorvikAds::arrpackages) n += e.str().find(package) != std::string::npos;
  }
  return n;
}

bool HouseAdLists::iconsAvailable(platform::World& world) {
  return *ZorvikAds::isBackFilledEnabled && !(onAndroid(world) && ZorvikAds::arlist->empty());
}

}  // namespace MxtAdSdk
