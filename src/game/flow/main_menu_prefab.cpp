/*
 * Readies the ad state for a main-menu visit: it resets shared flags and hides both kinds of
 * banner before asking for a fresh one. The run-wide flag mainmenufirst separates the first pass
 * from later ones, which also request the SELECTION ad.
 */
#include "game/flow/main_menu_prefab.h"

#include "ads/mediation/ad_calling_helper.h"
#include "ads/mediation/ad_load_warning.h"
#include "ads/mediation/ads_fb_interstitial_controller.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "ads/mediation/native_ad_test.h"
#include "ads/promo/full_inster_image_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

using namespace MxtAdSdk;

void MainMenuPrefab::onCompanionStart() {
  NativeAdTest::native_Start = true;
  FullInster_ImageController::isLoadingScene = false;
  AdCallingHelper::HideBigBanner(world());
  AdsMainManagerController::hide_Banner(world());
  if (!*mainmenufirst) {
    AdsFBInterstitialController::fb_idSelector = 0;
    AdsManagerMainMenu::hidebanner(world());
    AdsManagerMainMenu::IsBigBannerShowing = false;
    AdLoadWarning::CallAdWarning(world(), AdType::SELECTION);
  }
  AdsMainManagerController::Load_Banner_Ad(world());
  // Cleared only after the test above; clearing it earlier would send the first visit into the
  // repeat-visit block.
  mainmenufirst = false;
}

}  // namespace game

using game::MainMenuPrefab;
REGISTER_COMPONENT(MainMenuPrefab, game::AdBannerCompanion) {}
