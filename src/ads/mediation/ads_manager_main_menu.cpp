/*
 * Loads and shows AdMob ads and keeps flags, set from the SDK's callbacks, that decide whether
 * later requests and shows take effect. A request for an interstitial or a banner puts a new view
 * in its slot, attaches handlers to that view and only then starts the load; the outcome arrives
 * later through those handlers. The rewarded video is one object borrowed from the SDK, so its
 * handlers are attached once and taken off in onDestroy(). Rewards and the normal banner's state
 * go to AdsMainManagerController, and a failed big banner is reported to NativeAdTest.
 */
#include "ads/mediation/ads_manager_main_menu.h"

#include "ads/config/ad_ids.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_utils.h"
#include "ads/mediation/id_ladder.h"
#include "ads/mediation/native_ad_test.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

using platform::AdMobSdk;

namespace {
// Read again on every call, so a change of the switch counts from the next request, show or hide.
bool admobFill() { return *ZorvikAds::AdmobFill; }
void destroyView(AdMobSdk::BannerView& v) { v.destroy(); }
void destroyInterstitial(AdMobSdk::Interstitial& i) { i.destroy(); }

// Any setting other than TOP gives the bottom edge. The position is fixed when a view is created,
// so a changed setting reaches only banners requested afterwards.
AdMobSdk::AdPosition edge() {
  return AdsUtils::bannerPosition() == AdsUtils::BannerPosition::TOP ? AdMobSdk::AdPosition::Top
                                                                     : AdMobSdk::AdPosition::Bottom;
}
}  // namespace

AdMobSdk& AdsManagerMainMenu::sdk() { return world().system<platform::Services>().admob(); }

// Publishes the adapter for the static seams and keeps its object across scene changes, so loaded
// ads are not lost with the scene.
void AdsManagerMainMenu::awake() {
  instance = platform::Ref<AdsManagerMainMenu>(this);
  world().dontDestroyOnLoad(gameObject());
}

// The flags come first because the requests below return early on a set one. The normal banner is
// only preloaded here: with is_admobban_show false, its load handler hides it until
// show_normal_banner() is called.
void AdsManagerMainMenu::start() {
  is_admobban_show = false;
  check_interestitialAdmob = false;
  check_VideoAdmob = false;
  request_rewardvideo();
  check1 = check2 = true;
  Request_AdmobInterestitial();
  request_normal_banner();
}

// The rewarded video has no collect() call because it is not held in a slot; the SDK owns it.
void AdsManagerMainMenu::update() {
  bannerView.collect();
  nml_bannerView.collect();
  big_bannerView.collect();
  InterstitialView.collect();
}

void AdsManagerMainMenu::onDestroy() {
  // The rewarded-video object is the SDK's and outlives this adapter: take the handlers off it.
  if (rewardBasedVideo) {
    // Each index must name the same signal here as in attachRewardedHandlers(): 0 loaded, 1
    // failed, 2 opening, 3 rewarded. The handlers capture this adapter, so one left behind would
    // run on a destroyed object.
    rewardBasedVideo->onAdLoaded.remove(rewardedHandlers_[0]);
    rewardBasedVideo->onAdFailedToLoad.remove(rewardedHandlers_[1]);
    rewardBasedVideo->onAdOpening.remove(rewardedHandlers_[2]);
    rewardBasedVideo->onAdRewarded.remove(rewardedHandlers_[3]);
  }
  bannerView.clear(destroyView);
  nml_bannerView.clear(destroyView);
  big_bannerView.clear(destroyView);
  InterstitialView.clear(destroyInterstitial);
}

// Interstitial.

void AdsManagerMainMenu::Request_AdmobInterestitial() {
  // A loaded interstitial that has not been shown yet is kept; asking again while the flag is set
  // does nothing.
  if (!admobFill() || check_interestitialAdmob) return;
  IdLadder ladder{check1, check2};
  const std::string& id =
      ladder.pick(AdIDs::AdmobInter_CustomID->str(), AdIDs::AdmobInter_HighID->str(), AdIDs::AdmobInterID->str());
  // This can run from the failure handler of the very view being replaced, so the old view's
  // callback may still be on the stack at this point.
  InterstitialView.replace(sdk().createInterstitial(id), destroyInterstitial);
  auto& view = *InterstitialView;
  view.onAdLoaded = [this] {
    check_interestitialAdmob = true;
    log("Interstitial_HandleAdLoaded event received.");
  };
  view.onAdFailedToLoad = [this](const std::string&) {
    check_interestitialAdmob = false;
    IdLadder ladder{check1, check2};
    // A failed load leads to another request only while step() returns true, and that request
    // picks its id again from check1 and check2. When it returns false the retries end until a
    // caller sets both flags and asks anew.
    if (ladder.step()) Request_AdmobInterestitial();
  };
  view.onAdOpening = [this] {
    check_interestitialAdmob = false;
    log("Interestital_HandleAdClosing event received");
  };
  view.onAdClosed = [this] { log("Interstitial_HandleAdClosed event received"); };
  view.onAdLeavingApplication = [this] { log("Interstitial_HandleAdLeftApplication event received"); };
  // The load starts last so that no result can arrive before its handler is in place.
  view.loadAd();
}

// Starts a new round of ids by setting both ladder flags before the request. If an interstitial is
// already loaded, the request itself still does nothing.
void AdsManagerMainMenu::request_interestitial() {
  check1 = check2 = true;
  Request_AdmobInterestitial();
}

void AdsManagerMainMenu::show_interestitial() {
  log("show Admob interestitial");
  if (!check_interestitialAdmob) return;
  if (InterstitialView) InterstitialView->show();
  // The flag must be cleared before the request below, which would otherwise take the ad just
  // shown for one still waiting and load nothing.
  check_interestitialAdmob = false;
  check1 = check2 = true;
  Request_AdmobInterestitial();
}

// Rewarded video.

void AdsManagerMainMenu::attachRewardedHandlers() {
  // Must run once per SDK object: a second set of handlers would give the reward twice, and the
  // ids of the first set would be overwritten and could no longer be removed.
  rewardedHandlers_[0] = rewardBasedVideo->onAdLoaded.add([this] {
    check_VideoAdmob = true;
    log("onvideo load");
  });
  rewardedHandlers_[1] = rewardBasedVideo->onAdFailedToLoad.add([this](const std::string&) {
    check_VideoAdmob = false;
    log("onvideo failedtoload");
  });
  rewardedHandlers_[2] = rewardBasedVideo->onAdOpening.add([this] { log("onvideo adopened"); });
  rewardedHandlers_[3] = rewardBasedVideo->onAdRewarded.add([this](const AdMobSdk::Reward&) {
    log("onvideo give reward");
    AdsMainManagerController::give_Reward(world());
  });
}

void AdsManagerMainMenu::request_rewardvideo() {
  if (!admobFill() || check_VideoAdmob) return;
  // The SDK's object is fetched on the first request that passes the guard, so with AdMob switched
  // off it stays null and onDestroy() has no handlers to remove.
  if (!rewardBasedVideo) {
    rewardBasedVideo = &sdk().rewardBasedVideo();
    attachRewardedHandlers();
  }
  rewardBasedVideo->loadAd(AdIDs::AdmobVideoID->str());
}

void AdsManagerMainMenu::showrewardvideo() {
  // Readiness is asked of the SDK itself; check_VideoAdmob only guards against repeated requests.
  if (!admobFill() || !rewardBasedVideo || !rewardBasedVideo->isLoaded()) return;
  rewardBasedVideo->show();
  // Lets the next request_rewardvideo() through. Unlike the interstitial, no new video is
  // requested here, so the caller has to ask for one.
  check_VideoAdmob = false;
}

bool AdsManagerMainMenu::getisrewardvideoavailable() { return rewardBasedVideo && rewardBasedVideo->isLoaded(); }

// Banners.

std::unique_ptr<AdMobSdk::BannerView> AdsManagerMainMenu::makeBanner(const std::string& adUnit, AdMobSdk::AdSize size,
                                                                     AdMobSdk::AdPosition position) {
  return sdk().createBannerView(adUnit, size, position);
}

void AdsManagerMainMenu::attachNormalBannerHandlers() {
  // Handlers belong to one view, so this has to run again after each replace() of the slot.
  auto& v = *nml_bannerView;
  v.onAdLoaded = [this] {
    checknormalbanner = true;
    if (auto* c = live(AdsMainManagerController::instance)) c->is_admobbaner = true;
    // A loaded banner view shows itself; the normal banner waits for the controller.
    if (!is_admobban_show && nml_bannerView) nml_bannerView->hide();
    log("HandleAdLoaded event received.");
  };
  v.onAdFailedToLoad = [this](const std::string& message) {
    checknormalbanner = false;
    if (auto* c = live(AdsMainManagerController::instance)) c->is_admobbaner = false;
    // Also clears is_admobban_show, so a banner that loads after this failure stays hidden until
    // it is shown explicitly.
    hide_normal_banner();
    log("HandleFailedToReceiveAd event received with message: " + message);
  };
  v.onAdClosed = [this] { log("HandleAdClosed event received"); };
  v.onAdLeavingApplication = [this] { log("HandleAdLeftApplication event received"); };
}

void AdsManagerMainMenu::request_normal_banner() {
  if (!admobFill()) return;
  // A banner that has already loaded is reused: the request turns into a show and no second view
  // is created.
  if (checknormalbanner) {
    show_normal_banner();
    return;
  }
  log("request to normal banner");
  nml_bannerView.replace(makeBanner(AdIDs::AdmobNormalBannerID->str(), AdMobSdk::AdSize::Banner, edge()), destroyView);
  attachNormalBannerHandlers();
  nml_bannerView->loadAd();
}

void AdsManagerMainMenu::show_normal_banner() {
  // A show that comes before the load is not remembered: is_admobban_show stays false, and the
  // load handler then hides the view. The call has to be repeated once checknormalbanner is true.
  if (!admobFill() || !checknormalbanner) return;
  is_admobban_show = true;
  if (nml_bannerView) nml_bannerView->show();
}

void AdsManagerMainMenu::hide_normal_banner() {
  if (!admobFill()) return;
  // checknormalbanner is left set, so the same view can be shown again without a new load.
  is_admobban_show = false;
  if (nml_bannerView) nml_bannerView->hide();
}

void AdsManagerMainMenu::attachSmartBannerHandlers() {
  auto& v = *bannerView;
  // Unlike the normal banner, this view is not hidden on load, so a requested smart banner appears
  // as soon as it arrives.
  v.onAdLoaded = [this] {
    checksmartbanner = true;
    log("HandleAdLoaded event received.");
  };
  v.onAdFailedToLoad = [this](const std::string& message) {
    log("HandleFailedToReceiveAd event received with message: " + message);
  };
  v.onAdClosed = [this] { log("HandleAdClosed event received"); };
  v.onAdLeavingApplication = [this] { log("HandleAdLeftApplication event received"); };
}

void AdsManagerMainMenu::request_smart_banner() {
  if (!admobFill()) return;
  // hidebanner() does not clear this flag, so after a hide the next request brings back the loaded
  // view instead of loading another.
  if (checksmartbanner) {
    showsmartbanner();
    return;
  }
  log("request to smart banner");
  bannerView.replace(makeBanner(AdIDs::AdmobBannerID->str(), AdMobSdk::AdSize::SmartBanner, edge()), destroyView);
  attachSmartBannerHandlers();
  bannerView->loadAd();
}

void AdsManagerMainMenu::showsmartbanner() {
  if (!admobFill() || !checksmartbanner) return;
  if (bannerView) bannerView->show();
}

void AdsManagerMainMenu::hidebanner() {
  if (!admobFill()) return;
  if (bannerView) bannerView->hide();
}

void AdsManagerMainMenu::attachBigBannerHandlers() {
  auto& v = *big_bannerView;
  v.onAdLoaded = [this] {
    checkbigbanner = true;
    IsBigBannerShowing = true;
    // The view appears by itself once loaded, so the controller's banner is taken down here as
    // well as in show_Big_banner().
    AdsMainManagerController::hide_Banner(world());
    log("BigHandleAdLoaded event received.");
  };
  v.onAdFailedToLoad = [this](const std::string& message) {
    checkbigbanner = false;
    NativeAdTest::admobBigBannerFailed(*this);
    log("BigHandleFailedToReceiveAd event received with message: " + message);
  };
  v.onAdClosed = [this] { log("BigHandleAdClosed event received"); };
  v.onAdLeavingApplication = [this] { log("BigHandleAdLeftApplication event received"); };
}

void AdsManagerMainMenu::request_Big_banner(std::string bannerKey) {
  // The caller passes the ad unit id, and every request replaces the current view, even a loaded
  // one.
  if (!admobFill()) return;
  log("request to big banner");
  auto corner = AdsUtils::bigBannerPosition() == AdsUtils::BIGBannerPosition::RIGHT ? AdMobSdk::AdPosition::TopRight
                                                                                    : AdMobSdk::AdPosition::TopLeft;
  big_bannerView.replace(makeBanner(bannerKey, AdMobSdk::AdSize::MediumRectangle, corner), destroyView);
  // The flag described the view just replaced; left set, it would let show_Big_banner() show the
  // new view before it has loaded.
  checkbigbanner = false;
  attachBigBannerHandlers();
  big_bannerView->loadAd();
}

void AdsManagerMainMenu::show_Big_banner() {
  // Set before the check, so the wish for a big banner is recorded even while its view is still
  // loading; that view then appears on its own.
  IsBigBannerShowing = true;
  if (!checkbigbanner) return;
  AdsMainManagerController::hide_Banner(world());
  if (big_bannerView) big_bannerView->show();
}

void AdsManagerMainMenu::hide_Big_banner() {
  log("hide big banner");
  if (big_bannerView) big_bannerView->hide();
}

// Seams.

void AdsManagerMainMenu::request_interestitial(platform::World&) {
  // Without a live adapter the call is dropped, so callers need no check of their own. The other
  // seams work the same way.
  if (auto* a = live(instance)) a->request_interestitial();
}
void AdsManagerMainMenu::request_smart_banner(platform::World&) {
  if (auto* a = live(instance)) a->request_smart_banner();
}
void AdsManagerMainMenu::hidebanner(platform::World&) {
  if (auto* a = live(instance)) a->hidebanner();
}
void AdsManagerMainMenu::request_Big_banner(platform::World&, const std::string& bannerKey) {
  if (auto* a = live(instance)) a->request_Big_banner(bannerKey);
}
void AdsManagerMainMenu::show_Big_banner(platform::World&) {
  if (auto* a = live(instance)) a->show_Big_banner();
}
void AdsManagerMainMenu::hide_Big_banner(platform::World&) {
  if (auto* a = live(instance)) a->hide_Big_banner();
}
// True from the moment a view has been requested, whether or not it has loaded, and still true
// after it is hidden. Without a live adapter the answer is false.
bool AdsManagerMainMenu::hasBigBanner(platform::World&) {
  auto* a = live(instance);
  return a && a->hasBigBanner();
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsManagerMainMenu;
// The casts pick the member function where a static seam shares its name; the other operations
// have no overload and need none.
REGISTER_COMPONENT(AdsManagerMainMenu, platform::Component) {
  t.field("checksmartbanner", &AdsManagerMainMenu::checksmartbanner)
      .field("checknormalbanner", &AdsManagerMainMenu::checknormalbanner)
      .field("checkbigbanner", &AdsManagerMainMenu::checkbigbanner)
      .field("is_admobban_show", &AdsManagerMainMenu::is_admobban_show)
      .field("check_interestitialAdmob", &AdsManagerMainMenu::check_interestitialAdmob)
      .field("check_VideoAdmob", &AdsManagerMainMenu::check_VideoAdmob)
      .field("check1", &AdsManagerMainMenu::check1)
      .field("check2", &AdsManagerMainMenu::check2)
      .operation("Request_AdmobInterestitial", &AdsManagerMainMenu::Request_AdmobInterestitial)
      .operation("request_interestitial",
                 static_cast<void (AdsManagerMainMenu::*)()>(&AdsManagerMainMenu::request_interestitial))
      .operation("show_interestitial", &AdsManagerMainMenu::show_interestitial)
      .operation("request_rewardvideo", &AdsManagerMainMenu::request_rewardvideo)
      .operation("showrewardvideo", &AdsManagerMainMenu::showrewardvideo)
      .operation("request_normal_banner", &AdsManagerMainMenu::request_normal_banner)
      .operation("show_normal_banner", &AdsManagerMainMenu::show_normal_banner)
      .operation("hide_normal_banner", &AdsManagerMainMenu::hide_normal_banner)
      .operation("request_smart_banner",
                 static_cast<void (AdsManagerMainMenu::*)()>(&AdsManagerMainMenu::request_smart_banner))
      .operation("showsmartbanner", &AdsManagerMainMenu::showsmartbanner)
      .operation("hidebanner", static_cast<void (AdsManagerMainMenu::*)()>(&AdsManagerMainMenu::hidebanner))
      .operation("request_Big_banner",
                 static_cast<void (AdsManagerMainMenu::*)(std::string)>(&AdsManagerMainMenu::request_Big_banner))
      .operation("show_Big_banner", static_cast<void (AdsManagerMainMenu::*)()>(&AdsManagerMainMenu::show_Big_banner))
      .operation("hide_Big_banner", static_cast<void (AdsManagerMainMenu::*)()>(&AdsManagerMainMenu::hide_Big_banner));
}
