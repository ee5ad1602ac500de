#pragma once
// A gameplay scene's banner companion that asks for the gameplay interstitial on start.
#include "game/flow/ad_banner_companion.h"

namespace game {

class LevelPlayerPrefab : public AdBannerCompanion {
 protected:
  void onCompanionStart() override;
};

}  // namespace game
