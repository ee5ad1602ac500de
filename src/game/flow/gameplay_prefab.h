#pragma once
// A gameplay scene's banner companion that shows the smart banner.
#include "game/flow/ad_banner_companion.h"

namespace game {

class GameplayPrefab : public AdBannerCompanion {
 protected:
  void onCompanionStart() override;
  void onCrossButton() override;
};

}  // namespace game
