/*
 * Loads and shows Audience Network interstitials one after another, so that a new one is being
 * fetched after each show. The check1 and check2 flags hold the position on the id ladder: a
 * failed load steps along it and tries again, while a success or a fresh request resets it.
 * isLoaded is set by the load callbacks and is what the main controller tests before it asks for a
 * show.
 */
#include "ads/mediation/ads_fb_interstitial_controller.h"

#include "ads/config/ad_ids.h"
#include "ads/mediation/id_ladder.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

namespace {
void dispose(platform::AudienceNetworkSdk::Ad& ad) { ad.dispose(); }
}  // namespace

void AdsFBInterstitialController::awake() {
  instance = platform::Ref<AdsFBInterstitialController>(this);
  world().dontDestroyOnLoad(gameObject());
}

void AdsFBInterstitialController::start() {
  isLoaded = false;
  IdLadder{check1, check2}.reset();
  loadinterstitial();
}

void AdsFBInterstitialController::onDestroy() {
  interstitialAd.clear(dispose);
  log("InterstitialAdTest was destroyed!");
}

// The fresh request: it resets the ladder first, whereas loadinterstitial() continues from the
// current position.
void AdsFBInterstitialController::LoadInterstitial() {
  IdLadder{check1, check2}.reset();
  loadinterstitial();
}

void AdsFBInterstitialController::loadinterstitial() {
  if (interstitialAd) {
    log("DISPOSE");
    interstitialAd.clear(dispose);
  }
  IdLadder ladder{check1, check2};
  // The selector is read again at every load, so a retry uses the set selected by then. Any value
  // other than 1 or 2 takes the level interstitial ids.
  switch (*fb_idSelector) {
    case 2:
      interID = ladder.pick(AdIDs::FBInterPanel_CustomID->str(), AdIDs::FBInterPanelID->str(),
                            AdIDs::FBInterPanel_AllID->str());
      break;
    case 1:
      interID =
          ladder.pick(AdIDs::FBInterExit_CustomID->str(), AdIDs::FBInterExitID->str(), AdIDs::FBInterExit_AllID->str());
      break;
    default:
      interID = ladder.pick(AdIDs::FBInter_CustomID->str(), AdIDs::FBInterID->str(), AdIDs::FBInter_AllID->str());
      break;
  }
  interstitialAd.replace(world().system<platform::Services>().audienceNetwork().createInterstitialAd(interID), dispose);
  auto& ad = *interstitialAd;
  ad.registerOwner(gameObject().name());
  ad.onLoaded = [this] {
    isLoaded = true;
    IdLadder{check1, check2}.reset();
    log("Interstitial ad loaded.");
  };
  ad.onFailed = [this](const std::string& error) {
    isLoaded = false;
    log("Interstitial ad failed to load with error:-" + interID + "-:" + error);
    // The retry must go through loadinterstitial(): LoadInterstitial() would reset the ladder
    // after each failure and the retries would have no end. A false step() stops them.
    if (IdLadder{check1, check2}.step()) loadinterstitial();
  };
  ad.onImpression = [this] { log("Interstitial ad logged impression."); };
  ad.onClicked = [this] { log("Interstitial ad clicked."); };
  ad.onActivityDestroyed = [this] {
    log("Interstitial activity destroyed without being closed first.");
    log("Game should resume.");
  };
  ad.loadAd();
}

// Without a loaded ad this shows nothing and only starts a new load from the reset ladder.
void AdsFBInterstitialController::ShowInterstitial() {
  if (isLoaded && interstitialAd) {
    log("show fb interestitial");
    isLoaded = false;
    interstitialAd->show();
  }
  IdLadder{check1, check2}.reset();
  loadinterstitial();
}

// Does nothing when no adapter is live; the world argument is not used.
void AdsFBInterstitialController::LoadInterstitial(platform::World&) {
  if (auto* a = live(instance)) a->LoadInterstitial();
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsFBInterstitialController;
// LoadInterstitial also has a static overload taking a World, so the cast is needed to name the
// member one.
REGISTER_COMPONENT(AdsFBInterstitialController, platform::Component) {
  t.field("isLoaded", &AdsFBInterstitialController::isLoaded)
      .field("check1", &AdsFBInterstitialController::check1)
      .field("check2", &AdsFBInterstitialController::check2)
      .field("interID", &AdsFBInterstitialController::interID)
      .operation("LoadInterstitial",
                 static_cast<void (AdsFBInterstitialController::*)()>(&AdsFBInterstitialController::LoadInterstitial))
      .operation("loadinterstitial", &AdsFBInterstitialController::loadinterstitial)
      .operation("ShowInterstitial", &AdsFBInterstitialController::ShowInterstitial);
}
