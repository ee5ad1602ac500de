#pragma once
// The native ad panel as the rest of the ad layer reaches it: the start flag the main menu sets,
// and the hand-back from a failed AdMob big banner.
#include "platform/core/run_static.h"

namespace platform {
class Component;
}

namespace MxtAdSdk {

class NativeAdTest {
 public:
  static inline platform::RunStatic<bool> native_Start{false};

  // The AdMob big banner beside the live panel failed to load: the panel takes its slot back
  // (its own native ad, started as a routine on `host`, or the GIF house ad when that failed
  // too). Nothing happens while no panel exists.
  static void admobBigBannerFailed(platform::Component& host) {}
};

}  // namespace MxtAdSdk
