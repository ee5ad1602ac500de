#pragma once
// The direct ad call: counts it and hands it to the live AdCallingHelper.
#include "ads/mediation/ad_type.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

struct AdCalling {
  static void showAd(platform::World& world, AdType order);
};

}  // namespace MxtAdSdk
