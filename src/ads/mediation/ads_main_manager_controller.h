#pragma once
// The mediation controller as the game reaches it: banner and rewarded-video requests, the
// video-completed and cross-button events, and whether a native ad panel is on screen. The
// networks are not in this build yet: requests do nothing and no event is raised by them.
#include <string>

#include "platform/core/run_static.h"
#include "platform/core/signal.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdsMainManagerController {
 public:
  // Raised when a rewarded video was watched to its end.
  static inline platform::RunStatic<platform::Signal<>> videocomplete{};
  // Raised when the player closes a full-screen or animated house ad.
  static inline platform::RunStatic<platform::Signal<>> crossbtn{};
  // A native ad panel is on screen.
  static inline platform::RunStatic<bool> is_nativebanercheck{false};

  static void Load_Banner_Ad(platform::World&) {}
  static void hide_Banner(platform::World&) {}
  static void loadReward_VideoAd(platform::World&) {}
  static void removeall_rewardevent() { videocomplete->clear(); }
  // Start-up (the boot loader): the interstitial preloads of AdMob, Audience Network,
  // Chartboost, IronSource, AppLovin and StartApp; the splash ad; whether the ad manager exists.
  static void cacheStartupInterstitials(platform::World&) {}
  static void Load_Splash_Ad(platform::World&) {}
  static bool adManagerExists(platform::World&) { return false; }
  // The first network of the native-ad list for a panel's tag.
  static std::string Get_Native_Priority(platform::World& world, const std::string& tag);
};

}  // namespace MxtAdSdk
