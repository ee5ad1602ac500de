#pragma once
// The AdMob banners as the menus reach them. Not in this build yet: the calls do nothing.
#include <string>

#include "platform/core/run_static.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdsManagerMainMenu {
 public:
  static inline platform::RunStatic<bool> IsBigBannerShowing{false};

  static void request_smart_banner(platform::World&) {}
  static void hidebanner(platform::World&) {}
  static void request_Big_banner(platform::World&, const std::string& bannerKey) {}
};

}  // namespace MxtAdSdk
