/*
 * Shows one full-screen house ad and takes it down again. start() hides the banners and
 * load_fullinters() chooses an entry, using the image saver's flags to tell which pictures are
 * cached; the routine showPicture() then fetches it and puts it on the image. Both button handlers
 * restore the time scale, call the startup hooks, bring back the native ad or big banner where
 * due, and unload the scene.
 */
#include "ads/promo/full_inster_image_controller.h"

#include "ads/config/zorvik_ads.h"
#include "ads/promo/full_inster_image_saver.h"
#include "ads/promo/house_ad_links.h"
#include "ads/promo/house_ad_lists.h"
#include "ads/promo/house_ad_mediation_calls.h"
#include "ads/promo/house_ad_startup_hooks.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"

namespace MxtAdSdk {

namespace {
const char* trueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

void FullInster_ImageController::start() {
  HouseAdMediationCalls::hideBanners(world());
  load_fullinters();
}

void FullInster_ImageController::load_fullinters() {
  const float scale = *isLoadingScene ? kLoadingSceneScale : 1.0f;
  // The flag serves one showing: it is read into the scale first and then cleared, so the next
  // showing has scale 1 again.
  isLoadingScene = false;
  transform().setLocalScale({scale, scale, scale});
  FuLLInster_ImageSaver* saver = FuLLInster_ImageSaver::instance->get();
  if (!saver || !saver->is_firstAvailable) return;
  const auto& list = *ZorvikAds::arlistfullinster;
  std::optional<std::string> entry;
  // Once the saver has been through the list any entry may be drawn. Until then only the first is
  // known to be cached, so that one is used.
  if (saver->is_iterationdone) {
    entry = HouseAdLists::pick(list);
  } else if (!list.empty()) {
    entry = list.front();
  }
  if (!entry) {
    // A later document emptied the list: there is no picture to show.
    log("full-screen house ad: the picture list is empty");
    gameObject().setActive(false);
    return;
  }
  url = *entry;
  // Names the cache file now and builds the store link on a tap later; it is empty when the
  // address yields no product name.
  temp_addpackage = ZorvikAds::GetProductName(url).value_or("");
  startRoutine(showPicture(), "showPicture");
}

platform::Routine FullInster_ImageController::showPicture() {
  co_await fetchHouseAdPicture(world(), url, fullScreenFileName(temp_addpackage, fullinster_key), picture_);
  if (!picture_.ok()) {
    log(picture_.error);
    log("this run");
    gameObject().setActive(false);
    co_return;
  }
  // A failed cache write is only logged, because the picture is already in memory and can still be
  // shown.
  if (!picture_.writeError.empty()) log("full-screen house ad not cached: " + picture_.writeError);
  // Set only after the fetch succeeded, so a failed showing leaves the flag alone.
  HomeadIsShowing = true;
  const auto& texture = picture_.texture;
  // The rectangle covers the whole texture with the pivot at its centre. At 128 pixels per unit, a
  // picture 1280 pixels wide spans 10 units.
  auto sprite = platform::Sprite::create(
      texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f},
      kPixelsPerUnit);
  if (sprite) tempaddsprite = sprite.value();
  if (auto* image = getComponent<platform::Image>()) {
    image->setEnabled(true);
    image->sprite = tempaddsprite;
  }
}

void FullInster_ImageController::setTimeScale(double scale) { world().time().setTimeScale(scale); }

void FullInster_ImageController::on_CloseButton() {
  setTimeScale(1);
  HomeadIsShowing = false;
  HouseAdStartupHooks::dismissed(world());
  const bool native = HouseAdMediationCalls::nativeShowing();
  // Read once, before anything is shown again, and used for both the native ad and the big banner
  // further down.
  const bool panel = HouseAdMediationCalls::panelActive();
  log(std::string("!!!!!!!!!!!!!!!! nativeShowing flag ") + trueFalse(native));
  log(std::string("!!!!!!!!!!!!!!!!!!!! PanelActivate flag ") + trueFalse(panel));
  if (native && panel) {
    log("!!!!!!!!!!!!!!!! showfbNative after crossing homead !!");
    HouseAdMediationCalls::showNativeAgain(world());
  }
  HouseAdStartupHooks::startAppAllowed(world());
  HouseAdMediationCalls::raiseCrossButton(world());
  if (HouseAdMediationCalls::bigBannerMeant() && panel) HouseAdMediationCalls::showBigBanner(world());
  // Unloading comes last because this component belongs to the scene being unloaded.
  world().sceneManager().unloadScene(kSceneIndex);
}

void FullInster_ImageController::on_ClickAdButton() {
  HouseAdStartupHooks::dismissed(world());
  HouseAdStartupHooks::startAppAllowed(world());
  HomeadIsShowing = false;
  const bool panel = HouseAdMediationCalls::panelActive();
  if (HouseAdMediationCalls::nativeShowing() && panel) HouseAdMediationCalls::showNativeAgain(world());
  setTimeScale(1);
  // The link uses the package stored by load_fullinters(), so it matches the picture on screen.
  world().system<platform::Services>().urlOpener().openUrl(storeLink(temp_addpackage));
  if (HouseAdMediationCalls::bigBannerMeant() && panel) HouseAdMediationCalls::showBigBanner(world());
  world().sceneManager().unloadScene(kSceneIndex);
}

}  // namespace MxtAdSdk

using MxtAdSdk::FullInster_ImageController;
// Fields and operations are registered under strings: renaming a C++ member does not rename its
// registered name.
REGISTER_COMPONENT(FullInster_ImageController, platform::Component) {
  t.field("fullinster_key", &FullInster_ImageController::fullinster_key)
      .field("url", &FullInster_ImageController::url)
      .field("temp_addpackage", &FullInster_ImageController::temp_addpackage)
      .operation("load_fullinters", &FullInster_ImageController::load_fullinters)
      .operation("on_CloseButton", &FullInster_ImageController::on_CloseButton)
      .operation("on_ClickAdButton", &FullInster_ImageController::on_ClickAdButton);
}
