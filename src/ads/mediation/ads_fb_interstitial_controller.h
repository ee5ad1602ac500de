#pragma once
// The Audience Network interstitial adapter as the game reaches it: the placement set in use.
#include "platform/core/run_static.h"

namespace MxtAdSdk {

class AdsFBInterstitialController {
 public:
  static inline platform::RunStatic<int> fb_idSelector{0};
};

}  // namespace MxtAdSdk
