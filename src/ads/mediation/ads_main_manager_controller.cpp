/*
 * Chooses which ad network serves each interstitial, banner, rewarded video and splash, and drives
 * that network's adapter. In the ordered mode it walks a configured list of network keys until one
 * step reports Shown; in the round-robin mode it follows fixed sequences whose position is kept in
 * the counters between calls. A network that is not ready is in most branches asked to load, so
 * that a later pass or call may find it ready. Interstitials that find no network end in a
 * fallback chain of StartApp and the house ad. The static overloads let other code call in without
 * holding the controller.
 */
#include "ads/mediation/ads_main_manager_controller.h"

#include "ads/config/ad_network_keys.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ads_chartboost_controller.h"
#include "ads/mediation/ads_fb_banner_controller.h"
#include "ads/mediation/ads_fb_interstitial_controller.h"
#include "ads/mediation/ads_fb_reward_video_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "ads/mediation/ads_startapp_ad_controller.h"
#include "ads/mediation/ads_unity_ads_controller.h"
#include "ads/mediation/applovin_main_menu.h"
#include "ads/mediation/bool_text.h"
#include "ads/mediation/house_ad_hooks.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/analytics/analytics_event.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

namespace {

bool startAppDisabled() { return *ZorvikAds::AD_DisableStartApp; }

// The adapters are looked up afresh at each use and may be missing, so test the result for null
// before calling through it.
AdsManagerMainMenu* admob() { return live(AdsManagerMainMenu::instance); }
AdsFBInterstitialController* fbInterstitial() { return live(AdsFBInterstitialController::instance); }
AdsFB_BannerController* fbBanner() { return live(AdsFB_BannerController::instance); }
AdsFB_RewardVideoController* fbVideo() { return live(AdsFB_RewardVideoController::instance); }
AdsUnityAdsController* unity() { return live(AdsUnityAdsController::instance); }
AdsChartboostController* chartboost() { return live(AdsChartboostController::instance); }
AdsStartappAdController* startApp() { return live(AdsStartappAdController::instance); }
ApplovinMainMenu* appLovin() { return live(ApplovinMainMenu::ApplovinMainMenu_ins); }

int orderList(AdType type) { return static_cast<int>(type); }  // lists 0, 1, 2

bool startAppInterstitialAvailable() {
  auto* s = startApp();
  return s && s->is_interstAvailable;
}

}  // namespace

void AdsMainManagerController::awake() {
  instance = platform::Ref<AdsMainManagerController>(this);
  world().dontDestroyOnLoad(gameObject());
}

void AdsMainManagerController::start() {
  // These flags say that a banner is loaded, not that one is on screen. The Facebook adapter
  // writes is_facebookbaner from its load callbacks.
  is_admobbaner = is_facebookbaner = is_ApLovinbaner = is_unitybanner = false;
  is_nativebanercheck = false;
}

void AdsMainManagerController::event(std::string_view name) { platform::analyticsEvent(world(), name); }

// The order table.

const std::string* AdsMainManagerController::networkAt(int32_t mp_id, int32_t order) const {
  // The entries need not be sorted, and the first match wins when two share a list and an order.
  // The result points into the configuration, so it is good only while that entry stays in place.
  // Null means no such entry, which the walks take as the end of the list: with orders 0, 1 and 3,
  // the walk stops at 2 and never reaches 3.
  for (const ADNetwork& e : ZorvikAds::ni->idnetowrk.adnetwork)
    if (e.mp_id == mp_id && e.netowrk_adorder == order) return &e.network_adname;
  return nullptr;
}

std::string AdsMainManagerController::get_adnetworkname(int32_t mp_id, int32_t order) const {
  const std::string* name = networkAt(mp_id, order);
  return name ? *name : std::string(kNoName);
}

// Interstitials.

void AdsMainManagerController::Load_Instertitial_Selection_Ad() {
  // The AdType plays two parts: in round-robin it picks the slot table, and in the ordered walk
  // its numeric value is the list number in the configuration.
  if (*ZorvikAds::Ad_RoundRobin) interstitialRoundRobin(AdType::SELECTION);
  else interstitialWalk(orderList(AdType::SELECTION));
}

void AdsMainManagerController::Load_Instertitial_GP_Ad() {
  if (*ZorvikAds::Ad_RoundRobin) interstitialRoundRobin(AdType::GP);
  else interstitialWalk(orderList(AdType::GP));
}

void AdsMainManagerController::Load_Instertitial() {
  if (*ZorvikAds::Ad_RoundRobin) interstitialRoundRobin(AdType::EXIT);
  else interstitialWalk(orderList(AdType::EXIT));
}

void AdsMainManagerController::interstitialWalk(int mp_id) {
  // Later passes give networks that were asked to load in an earlier pass another chance. A list
  // with no entry at order 0 goes straight to the fallback chain.
  for (int pass = 0; pass < kWalkPasses; ++pass) {
    for (int32_t order = 0;; ++order) {
      const std::string* key = networkAt(mp_id, order);
      if (!key) break;
      if (interstitialStep(*key, StepMode::Walk) == Step::Shown) return;
    }
  }
  Load_BuitinInstertitial_real();
}

namespace {
// The events of a shown interstitial: the order walk's, or round-robin's own names.
struct InterstitialEvents {
  // The initialisers below are matched by position, so a new network must be added at the same
  // place in the struct and in both tables.
  const char *admob, *fb, *unity, *chartboost, *ironsource, *applovin, *startapp, *homead;
};
constexpr InterstitialEvents kWalkEvents = {"ADShow Admob",      "ADShow Facebook",   "ADShow UnityAD",
                                            "ADShow Chartboost", "ADShow ironsource", "ADShow Aplovin",
                                            "ADShow StartApp",   "ADShow fullscreen"};
constexpr InterstitialEvents kRoundRobinEvents = {"ADShow Admob",       "ADShow Facebook",    "ADShow UnityAD",
                                                  "Chartboost Ad show", "ironSource Ad show", "aplovin Ad show",
                                                  "startapp Ad show",   "homead Ad show"};
}  // namespace

AdsMainManagerController::Step AdsMainManagerController::interstitialStep(std::string_view key, StepMode mode) {
  const bool splash = mode == StepMode::Splash;
  // Splash shares the walk's event names; only round-robin has its own.
  const InterstitialEvents& ev = mode == StepMode::RoundRobin ? kRoundRobinEvents : kWalkEvents;
  // Shown ends the caller's search. NotReady and Unknown both let it go on, so a key that matches
  // no branch is simply passed over. Events are sent before the show call.
  if (key == "admob") {
    auto* a = admob();
    if (!a) return Step::NotReady;
    if (a->check_interestitialAdmob) {
      event(ev.admob);
      a->show_interestitial();
      return Step::Shown;
    }
    a->check1 = a->check2 = true;
    a->Request_AdmobInterestitial();
    return Step::NotReady;
  }
  if (key == "fb") {
    auto* f = fbInterstitial();
    if (!f) return Step::NotReady;
    if (f->isLoaded) {
      event(ev.fb);
      f->ShowInterstitial();
      return Step::Shown;
    }
    // The flags are set by hand because loadinterstitial() itself does not reset the ladder. The
    // adapter's failure handler steps on from here.
    f->check1 = f->check2 = false;
    f->loadinterstitial();
    return Step::NotReady;
  }
  if (key == "unityad") {
    auto* u = unity();
    // Unity gets no load request from this branch, unlike the networks around it.
    if (!u || !u->is_unityadready()) return Step::NotReady;
    event(ev.unity);
    u->show_interestAd();
    return Step::Shown;
  }
  if (key == "chartboost") {
    auto* c = chartboost();
    if (!c) return Step::NotReady;
    if (c->is_Chartboost_interestAvailable()) {
      event(ev.chartboost);
      c->showinstertitial();
      return Step::Shown;
    }
    c->casheinstertital();
    return Step::NotReady;
  }
  if (key == "ironsource") {
    auto& sdk = world().system<platform::Services>().ironSource();
    if (sdk.isInterstitialReady()) {
      event(ev.ironsource);
      sdk.showInterstitial();
      return Step::Shown;
    }
    sdk.loadInterstitial();
    return Step::NotReady;
  }
  if (key == "applovin") {
    auto& sdk = world().system<platform::Services>().appLovin();
    auto* a = appLovin();
    // Both the adapter and a preloaded ad are needed for a show; the preload goes to the SDK
    // directly, so it is requested even when the adapter is missing.
    if (a && sdk.hasPreloadedInterstitial()) {
      event(ev.applovin);
      a->ShowInterstitial();
      return Step::Shown;
    }
    sdk.preloadInterstitial();
    return Step::NotReady;
  }
  if (key == "startapp") {
    // A splash is shown without asking whether an ad is ready or whether StartApp is switched off,
    // and it counts as Shown. Keys placed after startapp in the splash list are therefore not
    // reached.
    if (splash) {
      world().system<platform::Services>().startApp().showSplash();
      return Step::Shown;
    }
    auto* s = startApp();
    // Round-robin leaves the switch to the adapter, which refuses to show while it is set.
    bool allowed = mode == StepMode::RoundRobin || !startAppDisabled();
    // startAppInterstitialAvailable() is true only with a live adapter, so s is not null inside
    // this branch.
    if (allowed && startAppInterstitialAvailable()) {
      event(ev.startapp);
      s->show_interestitialad();
      return Step::Shown;
    }
    if (s) s->request_interstad();
    return Step::NotReady;
  }
  // In splash mode this key falls through to Unknown, so a house ad never takes the place of a
  // splash.
  if (key == "homead" && !splash) {
    if (!houseAdAvailable()) return Step::NotReady;
    event(ev.homead);
    showHouseAd();
    return Step::Shown;
  }
  return Step::Unknown;
}

bool AdsMainManagerController::houseAdAvailable() {
  // Both conditions are needed: a filled list of full-screen entries and the hook's word that the
  // first one is available.
  return !ZorvikAds::arlistfullinster->empty() && HouseAdHooks::isFullScreenFirstAvailable(world());
}

void AdsMainManagerController::showHouseAd() {
  // Banners are hidden first, even if one of the checks below then finds a house ad already up or
  // on its way.
  hide_Banner();
  // One house ad at a time: a second scene over the first would need closing twice.
  if (HouseAdHooks::isFullScreenShowing(world())) return;
  for (const auto& scene : world().loadedScenes())
    if (scene->buildIndex() == kHouseAdSceneIndex) return;
  // A scene that has been requested may not be among the loaded scenes yet, so pending loads are
  // checked separately.
  if (world().sceneManager().isLoadRequested(kHouseAdSceneIndex)) return;
  world().sceneManager().loadScene(kHouseAdSceneIndex, platform::LoadMode::Additive);
}

// Round-robin interstitials.

bool AdsMainManagerController::roundRobinSlot(AdType type, int slot) {
  // EXIT rotates without AdMob: its slot 1 is empty.
  static constexpr const char* kPlay[8] = {"fb",         "unityad",  "admob",    "chartboost",
                                           "ironsource", "applovin", "startapp", "homead"};
  // The empty slot counts as a failed attempt. It also puts unityad at slot 2 here against slot 1
  // in kPlay, which interstitialRoundRobin() has to allow for.
  static constexpr const char* kExit[8] = {"fb",         nullptr,    "unityad",  "chartboost",
                                           "ironsource", "applovin", "startapp", "homead"};
  const char* key = (type == AdType::EXIT ? kExit : kPlay)[slot];
  return key && interstitialStep(key, StepMode::RoundRobin) == Step::Shown;
}

void AdsMainManagerController::interstitialRoundRobin(AdType type) {
  // Only 1 to 8 is accepted, because the slot tables have eight entries; anything else means all
  // eight. A value of 3 rotates through the first three slots only.
  const int slots = total_AdNetwork > 0 && total_AdNetwork <= 8 ? total_AdNetwork : 8;
  for (;;) {
    int slot = count_Network % slots;
    // In C++ the remainder of a negative number is not positive: -3 % 8 is -3, and adding 8 gives
    // slot 5.
    if (slot < 0) slot += slots;
    // The position moves on before the attempt, so the next try starts at the following network
    // whether or not this one shows. With eight slots, slot 7 sets the counter back to 0.
    count_Network = slot == slots - 1 ? 0 : count_Network + 1;
    if (roundRobinSlot(type, slot)) {
      bool unitySlot = type == AdType::EXIT ? slot == 2 : slot == 1;
      // A Unity show leaves the count of failures standing. With total_attempt at 3 and two
      // failures counted, a Unity show keeps the 2, and a single failure in the next call reaches
      // the fallback.
      if (!unitySlot) max_attempt = 0;
      return;
    }
    // This count is what ends the loop when no network is ready. It carries over between calls,
    // and with total_attempt at 1 or less the first failure already leads to the fallback.
    if (++max_attempt >= total_attempt) {
      max_attempt = 0;
      Load_BuitinInstertitial_real();
      return;
    }
  }
}

// The fallback chain: StartApp and the house ad in turn.

void AdsMainManagerController::Load_BuitinInstertitial_real() {
  // The limit is at least 1, so a zero or negative setting still allows one attempt.
  const int32_t limit = lasttotalattempt > 0 ? lasttotalattempt : 1;
  // lastattempt is the step to try next: 0 StartApp, 1 the house ad, 2 wrap round. With a limit of
  // 3 and nothing available, a call starting at 0 tries StartApp, the house ad and StartApp again,
  // then returns with lastattempt at 1 and the count at 0. The event is sent once per turn of the
  // loop, so twice in that case.
  for (;;) {
    log("static fullscreen AD");
    event("ADShow Not AT ALL");
    if (lastattempt == 0) {
      // The step is advanced before the attempt, so after a StartApp show the next call begins
      // with the house ad.
      lastattempt = 1;
      ++countlastattempt;
      // With StartApp switched off the call ends here without an ad, but lastattempt is already 1,
      // so the next call tries the house ad.
      if (startAppDisabled()) return;
      if (startAppInterstitialAvailable()) {
        event("ADShow StartApp");
        startApp()->show_interestitialad();
        countlastattempt = 0;
        return;
      }
      if (auto* s = startApp()) s->request_interstad();
      if (countlastattempt >= limit) {
        countlastattempt = 0;
        return;
      }
    }
    if (lastattempt == 1) {
      lastattempt = 2;
      ++countlastattempt;
      if (houseAdAvailable()) {
        event("ADShow fullscreen");
        showHouseAd();
        countlastattempt = 0;
        return;
      }
      if (countlastattempt >= limit) {
        countlastattempt = 0;
        return;
      }
    }
    if (lastattempt != 2) {  // a value no step knows: start the chain over next time
      lastattempt = 0;
      return;
    }
    // Reached when the house ad has just failed or when an earlier call stopped at 2. In the
    // second case the count is normally below the limit, so the loop goes round and tries StartApp
    // within the same call.
    lastattempt = 0;
    if (countlastattempt >= limit) {
      countlastattempt = 0;
      return;
    }
  }
}

// Banners.

AdsMainManagerController::Step AdsMainManagerController::bannerStep(std::string_view key) {
  // For admob and fb the loaded flag and the live adapter must both hold before a show, and
  // otherwise the adapter, if there is one, is asked to load. The applovin branch requests
  // nothing.
  if (key == "admob") {
    auto* a = admob();
    if (is_admobbaner && a) {
      event("ADShow Banner Admob");
      a->show_normal_banner();
      return Step::Shown;
    }
    if (a) a->request_normal_banner();
    return Step::NotReady;
  }
  if (key == "fb") {
    auto* f = fbBanner();
    if (is_facebookbaner && f) {
      event("ADShow Banner Facebook");
      f->showBanner();
      return Step::Shown;
    }
    if (f) f->loadbanner();
    return Step::NotReady;
  }
  if (key == "applovin") {
    auto* a = appLovin();
    if (!is_ApLovinbaner || !a) return Step::NotReady;
    event("ADShow Banner Aplovin");
    a->ShowBanner();
    return Step::Shown;
  }
  return Step::Unknown;
}

bool AdsMainManagerController::bannerRoundRobin() {
  // ban_attempt is where the next call starts: 0 AdMob, 1 Facebook, 2 AppLovin. A show by AdMob or
  // Facebook leaves it alone, so that network is tried first again. A miss falls through to the
  // next test in the same call.
  if (ban_attempt == 0) {
    if (is_admobbaner && admob()) {
      event("ADShow Banner Admob");
      admob()->show_normal_banner();
      return true;
    }
    if (auto* a = admob()) a->request_normal_banner();
    ban_attempt = 1;
  }
  if (ban_attempt == 1) {
    if (is_facebookbaner && fbBanner()) {
      event("ADShow Banner Facebook");
      fbBanner()->showBanner();
      return true;
    }
    ban_attempt = 2;
    if (auto* f = fbBanner()) f->loadbanner();
  }
  if (ban_attempt == 2) {
    // After an AppLovin show the next call starts at AdMob; after a miss by all it starts at
    // Facebook, because the value is then set to 1.
    ban_attempt = 0;
    if (is_ApLovinbaner && appLovin()) {
      event("ADShow Banner applovin");
      appLovin()->ShowBanner();
      return true;
    }
    ban_attempt = 1;
    return false;
  }
  ban_attempt = 0;  // a value no step knows
  return false;
}

void AdsMainManagerController::Load_Banner_Ad() {
  auto* al = appLovin();
  auto* a = admob();
  auto* f = fbBanner();
  // One banner at a time: if any of the three adapters reports a banner on show, the call ends
  // before an event is sent.
  if ((al && al->bannershow) || (a && a->is_admobban_show) || (f && f->is_fb_bannershow)) return;
  log("No Banner Showing Calling Banner");
  event("First Banner");
  bool shown = false;
  if (!*ZorvikAds::BannerAd_RoundRobin) {
    for (int32_t order = 0; !shown; ++order) {
      const std::string* key = networkAt(kBannerList, order);
      if (!key) break;
      shown = bannerStep(*key) == Step::Shown;
    }
  } else {
    shown = bannerRoundRobin();
  }
  if (!shown && !startAppDisabled()) event("NotATALL Banner");
}

void AdsMainManagerController::hide_Banner() {
  if (auto* a = admob()) {
    a->hide_normal_banner();
    a->hidebanner();
  }
  auto* f = fbBanner();
  // The Facebook view is disposed and not just hidden. DestroyBanner() clears the loaded flag, so
  // loadbanner() then fetches a new view for the next show.
  if (is_facebookbaner && f && f->is_fb_bannershow) {
    f->DestroyBanner();
    f->loadbanner();
  }
  if (auto* al = appLovin()) al->hideBanner();
}

// Rewarded videos.

AdsMainManagerController::Step AdsMainManagerController::rewardedStep(std::string_view key) {
  // There is no startapp branch, so that key gives Unknown here; StartApp videos are handled by
  // the callers.
  if (key == "admob") {
    auto* a = admob();
    if (!a) return Step::NotReady;
    if (a->check_VideoAdmob) {
      event("RewardVideo Admob");
      a->showrewardvideo();
      return Step::Shown;
    }
    a->request_rewardvideo();
    return Step::NotReady;
  }
  if (key == "fb") {
    auto* f = fbVideo();
    if (!f) return Step::NotReady;
    if (f->isLoaded) {
      event("RewardVideo Facebook");
      f->ShowRewardedVideo();
      return Step::Shown;
    }
    f->check1 = f->check2 = false;
    f->loadrewardedvideo();
    return Step::NotReady;
  }
  if (key == "unityad") {
    auto* u = unity();
    if (!u || !u->is_unityrewardvideo_Available()) return Step::NotReady;
    event("RewardVideo Unity");
    u->ShowRewardedAd();
    return Step::Shown;
  }
  if (key == "chartboost") {
    auto* c = chartboost();
    if (!c) return Step::NotReady;
    if (c->is_Chartboost_VideoAvailable()) {
      event("ADShow Chartboost");
      c->showrewardedvideo();
      return Step::Shown;
    }
    c->cacherewardedvideo();
    return Step::NotReady;
  }
  if (key == "ironsource") {
    auto& sdk = world().system<platform::Services>().ironSource();
    if (!sdk.isRewardedVideoAvailable()) return Step::NotReady;
    event("RewardVideo ironsource");
    sdk.showRewardedVideo();
    return Step::Shown;
  }
  if (key == "applovin") {
    auto* a = appLovin();
    if (!a) return Step::NotReady;
    if (world().system<platform::Services>().appLovin().isIncentInterstitialReady()) {
      event("RewardVideo Applovin");
      a->ShowRewardedInterstitial();
      return Step::Shown;
    }
    a->LoadRewardedInterstitial();
    return Step::NotReady;
  }
  return Step::Unknown;
}

bool AdsMainManagerController::rewardedSequence() {
  // The fixed order is Facebook, Unity, AdMob, Chartboost, StartApp, ironSource, AppLovin. Since
  // the search continues after a miss, one call may start several loads.
  if (auto* f = fbVideo()) {
    if (f->isLoaded) {
      event("RewardVideo Facebook");
      f->ShowRewardedVideo();
      return true;
    }
    f->check1 = f->check2 = false;
    f->loadrewardedvideo();
  }
  if (rewardedStep("unityad") == Step::Shown) return true;
  if (rewardedStep("admob") == Step::Shown) return true;
  // Chartboost is written out here instead of going through rewardedStep() because this sequence
  // sends a different event name for it.
  if (auto* c = chartboost()) {
    if (c->is_Chartboost_VideoAvailable()) {
      event("RewardVideo Chartboost");
      c->showrewardedvideo();
      return true;
    }
    c->cacherewardedvideo();
  }
  if (!startAppDisabled()) {
    if (auto* s = startApp()) {
      if (s->is_videoAvailble) {
        event("RewardVideo StartApp");
        s->show_rewardad();
        return true;
      }
      s->request_rewardvideoad();
    }
  }
  if (rewardedStep("ironsource") == Step::Shown) return true;
  return rewardedStep("applovin") == Step::Shown;
}

void AdsMainManagerController::loadReward_VideoAd() {
  event("First RewardVideo Call");
  // In this mode the result is dropped: if nothing was ready, the loads just started are all that
  // remains and the StartApp request below is not made.
  if (*ZorvikAds::VideoAd_RoundRobin) {
    rewardedSequence();
    return;
  }
  for (int32_t order = 0;; ++order) {
    const std::string* key = networkAt(kRewardedList, order);
    if (!key) break;
    if (rewardedStep(*key) == Step::Shown) return;
  }
  // The built-in video: StartApp shows one when it arrives.
  if (startAppDisabled()) return;
  event("RewardVideo StartApp");
  if (auto* s = startApp()) s->request_rewardvideoad();
}

void AdsMainManagerController::Request_RewardedVideoAd() {
  auto& services = world().system<platform::Services>();
  auto* f = fbVideo();
  auto* u = unity();
  auto* s = startApp();
  auto* a = admob();
  // Readiness is read once, before any load is started, so the decisions below rest on the state
  // at entry.
  bool fbReady = f && f->isLoaded;
  bool unityReady = u && u->is_unityrewardvideo_Available();
  bool admobReady = a && a->check_VideoAdmob;
  bool ironReady = services.ironSource().isRewardedVideoAvailable();
  log(std::string("fb-") + boolText(fbReady) + "Un-" + boolText(unityReady) + "St-" +
      boolText(s && s->is_videoAvailble) + "Ad-" + boolText(admobReady) + "Mp-irs" + boolText(ironReady));
  // Preloading stops as soon as enough is in hand. A ready Facebook video means no loads at all; a
  // ready Unity or AdMob video means only Facebook is loaded; otherwise AdMob is requested too,
  // and AppLovin as well when neither ironSource nor AppLovin is ready.
  if (fbReady) return;
  if (f) {
    f->check1 = f->check2 = false;
    f->loadrewardedvideo();
  }
  if (unityReady || admobReady) return;
  if (a) a->request_rewardvideo();
  if (!ironReady && !services.appLovin().isIncentInterstitialReady())
    if (auto* al = appLovin()) al->LoadRewardedInterstitial();
}

void AdsMainManagerController::give_Reward() {
  log("Manager Controller Give Reward.");
  event("Video Reward");
  // The listeners are told before the preload starts, and the event is raised only if there are
  // any.
  if (!videocomplete->empty()) videocomplete->raise();
  Request_RewardedVideoAd();
}

// Start-up and native panels.

void AdsMainManagerController::Load_Splash_Ad() {
  // Unlike the interstitial walk, this has no fallback: if no network shows in any pass, the
  // method just returns.
  for (int pass = 0; pass < kWalkPasses; ++pass) {
    for (int32_t order = 0;; ++order) {
      const std::string* key = networkAt(kSplashList, order);
      if (!key) break;
      if (interstitialStep(*key, StepMode::Splash) == Step::Shown) return;
    }
  }
}

std::string AdsMainManagerController::Get_Native_Priority(std::string tag) { return Get_Native_Priority(world(), tag); }

// Seams.

void AdsMainManagerController::Load_Banner_Ad(platform::World&) {
  // These static forms go through the live instance and do nothing when there is none; the world
  // argument is not used to find it.
  if (auto* c = live(instance)) c->Load_Banner_Ad();
}
void AdsMainManagerController::hide_Banner(platform::World&) {
  if (auto* c = live(instance)) c->hide_Banner();
}
void AdsMainManagerController::loadReward_VideoAd(platform::World&) {
  if (auto* c = live(instance)) c->loadReward_VideoAd();
}
void AdsMainManagerController::give_Reward(platform::World&) {
  if (auto* c = live(instance)) c->give_Reward();
}
void AdsMainManagerController::Load_Splash_Ad(platform::World&) {
  if (auto* c = live(instance)) c->Load_Splash_Ad();
}
void AdsMainManagerController::Load_Interstitial(platform::World&, AdType type) {
  auto* c = live(instance);
  if (!c) return;
  switch (type) {
    case AdType::EXIT: c->Load_Instertitial(); break;
    case AdType::SELECTION: c->Load_Instertitial_Selection_Ad(); break;
    case AdType::GP: c->Load_Instertitial_GP_Ad(); break;
  }
}
// A lookup in the configuration only: it answers also while no ad manager exists.
std::string AdsMainManagerController::Get_Native_Priority(platform::World& world, std::string_view tag) {
  world.log().info("********************************** tag " + std::string(tag));
  // The tags are matched exactly, in these spellings and this case; any other text, "Panel"
  // included, reads list 5.
  int list = tag == "Splash" ? 6 : tag == "Panal" ? 7 : 5;
  std::string name = kNoName;
  for (const ADNetwork& e : ZorvikAds::ni->idnetowrk.adnetwork)
    if (e.mp_id == list && e.netowrk_adorder == 0) {
      // Only the entry at order 0 counts, and the first one found wins. Without one, the name
      // stays kNoName.
      name = e.network_adname;
      break;
    }
  world.log().info("**********************************" + name);
  return name;
}
void AdsMainManagerController::raise_fullinster_crossbtn_Event(platform::World&) { crossbtn->raise(); }

// Works without a live controller, as the adapters are reached through their own static forms and
// ironSource and AppLovin through the services. Unity is not among those asked.
void AdsMainManagerController::cacheStartupInterstitials(platform::World& world) {
  AdsManagerMainMenu::request_interestitial(world);
  AdsFBInterstitialController::LoadInterstitial(world);
  AdsChartboostController::casheinstertital(world);
  auto& services = world.system<platform::Services>();
  services.ironSource().loadInterstitial();
  services.appLovin().preloadInterstitial();
  AdsStartappAdController::request_interstad(world);
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsMainManagerController;
// The casts pick the member functions where a static overload of the same name takes a World.
REGISTER_COMPONENT(AdsMainManagerController, platform::Component) {
  using C = AdsMainManagerController;
  t.field("total_AdNetwork", &C::total_AdNetwork)
      .field("count_Network", &C::count_Network)
      .field("max_attempt", &C::max_attempt)
      .field("total_attempt", &C::total_attempt)
      .field("lastattempt", &C::lastattempt)
      .field("countlastattempt", &C::countlastattempt)
      .field("lasttotalattempt", &C::lasttotalattempt)
      .field("ban_attempt", &C::ban_attempt)
      .field("is_admobbaner", &C::is_admobbaner)
      .field("is_facebookbaner", &C::is_facebookbaner)
      .field("is_ApLovinbaner", &C::is_ApLovinbaner)
      .field("is_unitybanner", &C::is_unitybanner)
      .operation("Load_Instertitial_Selection_Ad", &C::Load_Instertitial_Selection_Ad)
      .operation("Load_Instertitial_GP_Ad", &C::Load_Instertitial_GP_Ad)
      .operation("Load_Instertitial", &C::Load_Instertitial)
      .operation("Load_BuitinInstertitial_real", &C::Load_BuitinInstertitial_real)
      .operation("Load_Banner_Ad", static_cast<void (C::*)()>(&C::Load_Banner_Ad))
      .operation("hide_Banner", static_cast<void (C::*)()>(&C::hide_Banner))
      .operation("loadReward_VideoAd", static_cast<void (C::*)()>(&C::loadReward_VideoAd))
      .operation("Request_RewardedVideoAd", &C::Request_RewardedVideoAd)
      .operation("give_Reward", static_cast<void (C::*)()>(&C::give_Reward))
      .operation("Load_Splash_Ad", static_cast<void (C::*)()>(&C::Load_Splash_Ad));
}
