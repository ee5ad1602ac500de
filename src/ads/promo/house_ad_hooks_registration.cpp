// Hands the mediation layer the house ads' state through its hooks (ads/mediation cannot
// include this module): whether the full-screen house ad may be offered, whether one is on
// screen, and whether a GIF house ad is loaded.
#include "ads/mediation/house_ad_hooks.h"
#include "ads/promo/full_inster_image_controller.h"
#include "ads/promo/full_inster_image_saver.h"
#include "ads/promo/my_gif_handler.h"

namespace MxtAdSdk {

namespace {

HouseAdHooks promoHooks() {
  HouseAdHooks hooks;
  hooks.fullScreenFirstAvailable = [](platform::World&) { return FuLLInster_ImageSaver::firstAvailable(); };
  hooks.fullScreenShowing = [](platform::World&) { return *FullInster_ImageController::HomeadIsShowing; };
  hooks.gifAvailable = [](platform::World&) {
    auto* handler = MyGifHandler::instance->get();
    return handler && !handler->IsEmpty();
  };
  return hooks;
}

[[maybe_unused]] const bool installed = (HouseAdHooks::install(promoHooks()), true);

}  // namespace

}  // namespace MxtAdSdk
