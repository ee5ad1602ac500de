/*
 * Readies the shared ad statics when a gameplay scene's companion starts and, on Android, swaps
 * the other banners for the smart one; the cross button can ask for that banner again.
 */
#include "game/flow/gameplay_prefab.h"

#include "ads/mediation/ad_calling_helper.h"
#include "ads/mediation/ads_fb_interstitial_controller.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "game/flow/main_menu_prefab.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

using namespace MxtAdSdk;

void GameplayPrefab::onCompanionStart() {
  MainMenuPrefab::mainmenufirst = false;
  AdsFBInterstitialController::fb_idSelector = 2;
  // On other platforms nothing past the two assignments runs, so no banner call is made from here.
  if (world().platform() == "android") {
    AdCallingHelper::HideBigBanner(world());
    AdsMainManagerController::hide_Banner(world());
    AdsManagerMainMenu::request_smart_banner(world());
  }
}

void GameplayPrefab::onCrossButton() {
  // The flag is read at each press, so the request goes out just while it is false.
  if (!*AdsMainManagerController::is_nativebanercheck) AdsManagerMainMenu::request_smart_banner(world());
}

}  // namespace game

using game::GameplayPrefab;
REGISTER_COMPONENT(GameplayPrefab, game::AdBannerCompanion) {}
