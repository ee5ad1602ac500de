/*
 * Drives AppLovin interstitials, rewarded ads and the banner, and turns the SDK's text events into
 * state. start installs the event handler, sets up the SDK and requests the first ads; the show
 * methods then use whatever has loaded. Load results come back through onAppLovinEventReceived,
 * which updates the preloading flag here and the banner flag on AdsMainManagerController.
 * bannershow links the two sides: it records whether the banner is wanted when its load result
 * arrives.
 */
#include "ads/mediation/applovin_main_menu.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ads/config/ad_ids.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_utils.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

using platform::AdKind;
using platform::AppLovinSdk;

namespace {

AppLovinSdk& sdkOf(platform::World& w) { return w.system<platform::Services>().appLovin(); }

// Starting with one empty field means the result is never empty, and empty fields are kept: "a||b"
// gives "a", "" and "b".
std::vector<std::string> splitFields(const std::string& text, char sep) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == sep) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// A decimal number written in full (no hex, no infinities).
bool parseDecimal(const std::string& text, double& out) {
  // The empty text needs its own test, because strtod would stop at the terminator and the end
  // check below would accept it. The character filter keeps out what strtod also reads, such as
  // "0x10", "inf" and "nan".
  if (text.empty() || text.find_first_not_of("0123456789.+-eE") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // Rejects leftovers, as in "1.2.3", and values that overflow, as in "1e999".
  return end && *end == '\0' && std::isfinite(out);
}

}  // namespace

// start reads SDK_KEY and not AdIDs, so a value assigned to the field in between is the one used.
ApplovinMainMenu::ApplovinMainMenu() : SDK_KEY(AdIDs::AppLovinId->str()) {}

void ApplovinMainMenu::start() {
  bannershow = false;
  ApplovinMainMenu_ins = platform::Ref<ApplovinMainMenu>(this);
  auto& sdk = sdkOf(world());
  platform::Ref<ApplovinMainMenu> self(this);
  // Installed before the SDK is initialised and before any load is requested, so that no early
  // event is missed.
  sdk.onEventReceived = [self](const std::string& ev, AdKind about) {
    if (auto* a = self.get()) a->onAppLovinEventReceived(ev, about);
  };
  wired_ = true;
  if (!SDK_KEY.empty()) {
    // The key has to be in place before initializeSdk runs; an empty key skips this whole block.
    sdk.setSdkKey(SDK_KEY);
    sdk.initializeSdk();
    sdk.setTestAdsEnabled("false");
    platform::Scene* scene = world().activeScene();
    sdk.setUnityAdListener(scene ? scene->name() : std::string());
    sdk.setRewardedVideoUsername("demo_user");
  }
  sdk.preloadInterstitial();
  sdk.loadRewardedInterstitial();
}

void ApplovinMainMenu::onDestroy() {
  // An instance destroyed before its start never installed a handler, so it must not remove one
  // that belongs to another instance.
  if (wired_) sdkOf(world()).onEventReceived = nullptr;
}

void ApplovinMainMenu::ShowInterstitial() {
  log("Showing interstitial ad");
  auto& sdk = sdkOf(world());
  if (sdk.hasPreloadedInterstitial()) sdk.showInterstitial();
}

void ApplovinMainMenu::LoadRewardedInterstitial() { sdkOf(world()).loadRewardedInterstitial(); }
void ApplovinMainMenu::ShowRewardedInterstitial() { sdkOf(world()).showRewardedInterstitial(); }

// One call serves both steps: while no rewarded ad is ready it requests one, and once one is ready
// it shows it.
void ApplovinMainMenu::PreloadOrShowRewardedInterstitial() {
  auto& sdk = sdkOf(world());
  if (sdk.isIncentInterstitialReady()) {
    log("Showing rewarded ad...");
    IsPreloadingRewardedVideo = false;
    sdk.showRewardedInterstitial();
  } else {
    log("Preloading rewarded ad...");
    IsPreloadingRewardedVideo = true;
    sdk.loadRewardedInterstitial();
  }
}

void ApplovinMainMenu::ShowBanner() {
  log("Showing applovin banner ad");
  bannershow = true;
  auto vertical = AdsUtils::bannerPosition() == AdsUtils::BannerPosition::TOP ? AppLovinSdk::Position::Top
                                                                              : AppLovinSdk::Position::Bottom;
  sdkOf(world()).showAd(AppLovinSdk::Position::Center, vertical);
}

void ApplovinMainMenu::hideBanner() {
  log("hide applovin banner ad");
  bannershow = false;
  sdkOf(world()).hideAd();
}

void ApplovinMainMenu::onAppLovinEventReceived(const std::string& ev, AdKind about) {
  log(ev);
  // Both outcomes count as an answer: LOADED sets the banner flag, LOADFAILED clears it.
  bool loadOutcome = ev == "LOADED" || ev == "LOADFAILED";
  if (bannershow && loadOutcome && about == AdKind::Banner) {
    if (auto* c = live(AdsMainManagerController::instance)) c->is_ApLovinbaner = ev == "LOADED";
  }
  if (ev.find("REWARD") != std::string::npos) {
    if (ev.rfind("REWARDAPPROVEDINFO", 0) == 0) {
      auto fields = splitFields(ev, '|');
      double amount = 0;
      // The size test comes first, so fields[1] and fields[2] are read only when they exist.
      // "REWARDAPPROVEDINFO|10|Coins" splits into three fields and logs "Rewarded 10 Coins".
      if (fields.size() < 3 || !parseDecimal(fields[1], amount)) {
        log("AppLovin reward information without a readable amount and currency: " + ev);
        return;
      }
      char text[64];
      std::snprintf(text, sizeof text, "%g", amount);
      log("Rewarded " + std::string(text) + " " + fields[2]);
    }
    // Reward events end here and leave the preloading flag alone.
    return;
  }
  if (IsPreloadingRewardedVideo && loadOutcome && about == AdKind::Rewarded) IsPreloadingRewardedVideo = false;
}

void ApplovinMainMenu::Back() { world().sceneManager().loadScene(2); }

}  // namespace MxtAdSdk

using MxtAdSdk::ApplovinMainMenu;
REGISTER_COMPONENT(ApplovinMainMenu, platform::Component) {
  t.field("SDK_KEY", &ApplovinMainMenu::SDK_KEY)
      .field("IsPreloadingRewardedVideo", &ApplovinMainMenu::IsPreloadingRewardedVideo)
      .field("bannershow", &ApplovinMainMenu::bannershow)
      .operation("ShowInterstitial", &ApplovinMainMenu::ShowInterstitial)
      .operation("LoadRewardedInterstitial", &ApplovinMainMenu::LoadRewardedInterstitial)
      .operation("ShowRewardedInterstitial", &ApplovinMainMenu::ShowRewardedInterstitial)
      .operation("PreloadOrShowRewardedInterstitial", &ApplovinMainMenu::PreloadOrShowRewardedInterstitial)
      .operation("ShowBanner", &ApplovinMainMenu::ShowBanner)
      .operation("hideBanner", &ApplovinMainMenu::hideBanner)
      .operation("Back", &ApplovinMainMenu::Back);
}
