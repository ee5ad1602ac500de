#pragma once
// The AdMob banners as the menus reach them. Not in this build yet: the calls do nothing.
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
};

}  // namespace MxtAdSdk
