#pragma once
// Asks the mediation controller for an interstitial after the configured delay of real time (the
// game's time scale does not stretch it), and owns the flag that tells the house ad and the
// native panels whether a result panel is open.
#include "ads/mediation/ad_type.h"
#include "ads/mediation/live_instance.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdCallingHelper : public platform::Component {
 public:
  static inline LiveInstance<AdCallingHelper> AdCallingHelper_ins{};
  // A result panel with a native ad slot is open.
  static inline platform::RunStatic<bool> PanelActivate{false};

  void awake() override;
  void start() override;

  void ShowAd(AdType order);
  platform::Routine AdCalled(AdType order);

  // Hides the AdMob big banner if one exists and clears PanelActivate.
  static void HideBigBanner(platform::World& world);
};

const char* adTypeName(AdType type);

}  // namespace MxtAdSdk
