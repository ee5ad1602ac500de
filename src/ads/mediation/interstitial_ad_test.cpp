/*
 * Loads and shows one Audience Network interstitial at a time and reports progress in a status
 * label. LoadInterstitial creates the ad, attaches the callbacks and starts the load; the loaded
 * callback raises isLoaded, which ShowInterstitial requires and then lowers. The callbacks capture
 * this, so the ad is disposed when the component is destroyed.
 */
#include "ads/mediation/interstitial_ad_test.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"

namespace MxtAdSdk {

void InterstitialAdTest::status(const std::string& text) {
  // The label is optional; without it the screen still works and the text is dropped.
  if (statusLabel) statusLabel->text = text;
}

void InterstitialAdTest::LoadInterstitial() {
  status("Loading interstitial ad...");
  // A new request replaces the ad of the last one.
  if (interstitialAd) interstitialAd->dispose();
  interstitialAd = world().system<platform::Services>().audienceNetwork().createInterstitialAd(placementId);
  interstitialAd->registerOwner(gameObject().path());
  // The callbacks are attached before loadAd at the end, so an answer cannot come before its
  // handler.
  interstitialAd->onLoaded = [this] {
    log("Interstitial ad loaded.");
    isLoaded = true;
    didClose = false;
    status("Ad loaded. Click show to present!");
  };
  interstitialAd->onFailed = [this](const std::string& error) {
    log("Interstitial ad failed to load with error: " + error);
    status("Interstitial ad failed to load. Check console for details.");
  };
  interstitialAd->onImpression = [this] { log("Interstitial ad logged impression."); };
  interstitialAd->onClicked = [this] { log("Interstitial ad clicked."); };
  interstitialAd->onClosed = [this] {
    log("Interstitial ad did close.");
    // Set on close so that onActivityDestroyed can tell a normal end from an activity that went
    // away with the ad still open.
    didClose = true;
    if (interstitialAd) interstitialAd->dispose();
  };
  interstitialAd->onActivityDestroyed = [this] {
    if (didClose) return;
    log("Interstitial activity destroyed without being closed first.");
    log("Game should resume.");
  };
  interstitialAd->loadAd();
}

void InterstitialAdTest::ShowInterstitial() {
  if (!isLoaded || !interstitialAd) {
    status("Ad not loaded. Click load to request an ad.");
    return;
  }
  interstitialAd->show();
  // One load pays for one show: a second press asks the user to load again.
  isLoaded = false;
  status("");
}

void InterstitialAdTest::onDestroy() {
  if (interstitialAd) interstitialAd->dispose();
  log("InterstitialAdTest was destroyed!");
}

}  // namespace MxtAdSdk

using MxtAdSdk::InterstitialAdTest;
REGISTER_COMPONENT(InterstitialAdTest, platform::Component) {
  t.field("placementId", &InterstitialAdTest::placementId)
      .field("statusLabel", &InterstitialAdTest::statusLabel)
      .field("isLoaded", &InterstitialAdTest::isLoaded)
      .field("didClose", &InterstitialAdTest::didClose)
      .operation("LoadInterstitial", &InterstitialAdTest::LoadInterstitial)
      .operation("ShowInterstitial", &InterstitialAdTest::ShowInterstitial);
}
