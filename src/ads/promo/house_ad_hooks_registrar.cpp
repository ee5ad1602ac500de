// Installs, once per process, what the mediation layer below asks of the house ads: whether the
// full-screen house ad may be offered or is on screen, whether a GIF is loaded, and the start-up
// pop-up's mark that the next full-screen house ad shows over the loading scene.
#include "ads/mediation/house_ad_hooks.h"
#include "ads/mediation/startup_popup_hooks.h"
#include "ads/promo/full_inster_image_controller.h"
#include "ads/promo/full_inster_image_saver.h"
#include "ads/promo/my_gif_handler.h"

namespace MxtAdSdk {

namespace {

[[maybe_unused]] const bool installed = [] {
  HouseAdHooks hooks;
  hooks.fullScreenFirstAvailable = [](platform::World&) { return FuLLInster_ImageSaver::firstAvailable(); };
  hooks.fullScreenShowing = [](platform::World&) { return *FullInster_ImageController::HomeadIsShowing; };
  hooks.gifAvailable = [](platform::World&) { return MyGifHandler::anyGifLoaded(); };
  HouseAdHooks::install(std::move(hooks));
  StartupPopupHooks::installed().markHouseAdFromLoadingScene = [](platform::World&) {
    FullInster_ImageController::isLoadingScene = true;
  };
  return true;
}();

}  // namespace

}  // namespace MxtAdSdk
