/*
 * On start, writes three statics shared with the menu and ad code and then makes the ad warning
 * call for the GP type; the call comes last, so it already runs with the new values.
 */
#include "game/flow/level_player_prefab.h"

#include "ads/mediation/ad_load_warning.h"
#include "ads/mediation/ads_fb_interstitial_controller.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "game/flow/main_menu_prefab.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

using namespace MxtAdSdk;

void LevelPlayerPrefab::onCompanionStart() {
  AdsFBInterstitialController::fb_idSelector = 0;
  MainMenuPrefab::mainmenufirst = false;
  AdsManagerMainMenu::IsBigBannerShowing = false;
  AdLoadWarning::CallAdWarning(world(), AdType::GP);
}

}  // namespace game

using game::LevelPlayerPrefab;
REGISTER_COMPONENT(LevelPlayerPrefab, game::AdBannerCompanion) {}
