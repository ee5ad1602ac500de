#pragma once
// The main menu's banner companion: asks for the menu interstitial on every visit but the first
// of the run, and for the banner.
#include "game/flow/ad_banner_companion.h"
#include "platform/core/run_static.h"

namespace game {

class MainMenuPrefab : public AdBannerCompanion {
 public:
  // True until the first main-menu or gameplay companion of the run has started.
  static inline platform::RunStatic<bool> mainmenufirst{true};

 protected:
  void onCompanionStart() override;
};

}  // namespace game
