/*
 * Keeps one Audience Network banner view: it is created and loaded at start, shown on request, and
 * disposed on demand or with the component. Whether the view is loaded is recorded in the main
 * controller's is_facebookbaner, which the load callbacks write and the reload, show and destroy
 * methods read. A show therefore needs a finished load and a live main controller.
 */
#include "ads/mediation/ads_fb_banner_controller.h"

#include "ads/config/ad_ids.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "ads/mediation/ads_utils.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

namespace {
void dispose(platform::AudienceNetworkSdk::Ad& ad) { ad.dispose(); }

AdsMainManagerController* controller() { return live(AdsMainManagerController::instance); }
// Without a live controller this answers false, so loadbanner() loads again while showBanner() and
// DestroyBanner() return at once.
bool bannerLoaded() {
  auto* c = controller();
  return c && c->is_facebookbaner;
}
void setBannerLoaded(bool loaded) {
  if (auto* c = controller()) c->is_facebookbaner = loaded;
}
}  // namespace

void AdsFB_BannerController::awake() {
  instance = platform::Ref<AdsFB_BannerController>(this);
  world().dontDestroyOnLoad(gameObject());
}

void AdsFB_BannerController::start() {
  is_fb_bannershow = false;
  LoadBanner();
}

void AdsFB_BannerController::onDestroy() { adView.clear(dispose); }

void AdsFB_BannerController::LoadBanner() {
  // A view made earlier is disposed, so that no banner is left on screen without an owner.
  adView.replace(
      world().system<platform::Services>().audienceNetwork().createAdView(AdIDs::FBBannerID->str(), kBannerHeight),
      dispose);
  auto& v = *adView;
  v.registerOwner(gameObject().name());
  // The handlers are set before loadAd(), so that an early answer finds them; they capture a bare
  // this and need the component alive when they run.
  v.onLoaded = [this] {
    setBannerLoaded(true);
    log("Ad view loaded.");
  };
  v.onFailed = [this](const std::string& error) {
    setBannerLoaded(false);
    log("Ad view failed to load with error: " + error);
  };
  v.onImpression = [this] { log("Ad view logged impression."); };
  v.onClicked = [this] {
    log("Ad view clicked.");
    AdsManagerMainMenu::hidebanner(world());
  };
  v.loadAd();
}

void AdsFB_BannerController::loadbanner() {
  if (!bannerLoaded()) LoadBanner();
}

void AdsFB_BannerController::showBanner() {
  if (!bannerLoaded() || !adView) return;
  log("Showing facebook banner ad");
  is_fb_bannershow = true;
  // For BOTTOM, y is the screen height less the banner's 50: a 640-unit screen gives 590.
  // Otherwise it stays 0.
  double y = 0;
  if (AdsUtils::bannerPosition() == AdsUtils::BannerPosition::BOTTOM)
    y = world().system<platform::Services>().audienceNetwork().screenHeightInLayoutUnits() - kBannerHeight;
  adView->show(y);
}

void AdsFB_BannerController::DestroyBanner() {
  if (!adView || !bannerLoaded()) return;
  is_fb_bannershow = false;
  // Clearing the flag lets a following loadbanner() build a new view; the controller's
  // hide_Banner() calls the two in that order.
  setBannerLoaded(false);
  adView.clear(dispose);
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsFB_BannerController;
REGISTER_COMPONENT(AdsFB_BannerController, platform::Component) {
  t.field("is_fb_bannershow", &AdsFB_BannerController::is_fb_bannershow)
      .operation("LoadBanner", &AdsFB_BannerController::LoadBanner)
      .operation("loadbanner", &AdsFB_BannerController::loadbanner)
      .operation("showBanner", &AdsFB_BannerController::showBanner)
      .operation("DestroyBanner", &AdsFB_BannerController::DestroyBanner);
}
