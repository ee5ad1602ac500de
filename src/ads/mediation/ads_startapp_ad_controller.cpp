/*
 * Connects the StartApp SDK to the game's ad flow. Requests hand the SDK a listener object, and
 * the listener passes the SDK's answer back to the adapter, which updates its availability flags,
 * shows a rewarded video or gives the reward. The listeners are created in start(), so requests
 * made before it do nothing. Interstitials are loaded ahead and reloaded after each show, whereas
 * a rewarded video is shown as soon as it arrives.
 */
#include "ads/mediation/ads_startapp_ad_controller.h"

#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

using platform::Ref;
using platform::StartAppSdk;

namespace {

// Read on every call, so a change of the setting counts from the next request or show.
bool disabled() { return *ZorvikAds::AD_DisableStartApp; }

// The listeners hold a handle to the adapter: an event that arrives after it is gone reaches nothing.
class AdEventListenerImplementation final : public StartAppSdk::AdEventListener {
 public:
  explicit AdEventListenerImplementation(Ref<AdsStartappAdController> a) : a_(std::move(a)) {}
  void onReceiveAd() override {
    if (auto* a = a_.get()) a->adReceived();
  }
  void onFailedToReceiveAd(const std::string&) override {
    if (auto* a = a_.get()) a->adFailedToReceive();
  }

 private:
  Ref<AdsStartappAdController> a_;
};

// Separate from the interstitial listener because a received video is shown at once, and a failed
// one is only logged and leaves the interstitial's flag alone.
class AdEventListenerImplementationVideo final : public StartAppSdk::AdEventListener {
 public:
  explicit AdEventListenerImplementationVideo(Ref<AdsStartappAdController> a) : a_(std::move(a)) {}
  void onReceiveAd() override {
    if (auto* a = a_.get()) a->rewardVideoReceived();
  }
  void onFailedToReceiveAd(const std::string&) override {
    if (auto* a = a_.get()) a->log("Ad failed to receive rewardvideo");
  }

 private:
  Ref<AdsStartappAdController> a_;
};

// Set once on the SDK as a whole, not per ad; its completion event is what leads to the reward.
class VideoListenerImplementation final : public StartAppSdk::VideoListener {
 public:
  explicit VideoListenerImplementation(Ref<AdsStartappAdController> a) : a_(std::move(a)) {}
  void onVideoCompleted() override {
    if (auto* a = a_.get()) a->videoCompleted();
  }

 private:
  Ref<AdsStartappAdController> a_;
};

// Only logs, so no ad state depends on these events. Interstitials and rewarded videos share one
// instance.
class AdDisplayListenerImplementation final : public StartAppSdk::AdDisplayListener {
 public:
  explicit AdDisplayListenerImplementation(Ref<AdsStartappAdController> a) : a_(std::move(a)) {}
  void adHidden() override { say("Ad Hidden"); }
  void adDisplayed() override { say("Ad Displayed"); }
  void adClicked() override { say("Ad Clicked"); }

 private:
  void say(const char* text) {
    if (auto* a = a_.get()) a->log(text);
  }
  Ref<AdsStartappAdController> a_;
};

}  // namespace

StartAppSdk& AdsStartappAdController::sdk() { return world().system<platform::Services>().startApp(); }

void AdsStartappAdController::awake() {
  instance = Ref<AdsStartappAdController>(this);
  world().dontDestroyOnLoad(gameObject());
}

void AdsStartappAdController::start() {
  Ref<AdsStartappAdController> self(this);
  // The listeners must exist before request_interstad() at the end of this method, which returns
  // without loading when adEventListener is null.
  adEventListener = std::make_shared<AdEventListenerImplementation>(self);
  adEventListenervideo = std::make_shared<AdEventListenerImplementationVideo>(self);
  videoListener = std::make_shared<VideoListenerImplementation>(self);
  adDisplayListener = std::make_shared<AdDisplayListenerImplementation>(self);
  sdk().setVideoListener(videoListener);
  is_interstAvailable = false;
  is_videoAvailble = false;
  is_videocomplete = false;
  request_interstad();
}

void AdsStartappAdController::request_interstad() {
  // A call that comes through the static seam before start() finds no listener and is dropped;
  // start() then makes the first request itself.
  if (disabled() || !adEventListener) return;
  sdk().loadAd(adEventListener);
}

void AdsStartappAdController::show_interestitialad() {
  // is_interstAvailable is not checked here, so the caller has to look at it before asking for a
  // show.
  if (disabled()) return;
  sdk().showAd(adDisplayListener);
  // The ad on screen is used up: until the next one arrives nothing is available.
  is_interstAvailable = false;
  // The flag is cleared before this load on purpose: if the listener were called during loadAd(),
  // clearing it afterwards would wipe out the new ad's true.
  if (adEventListener) sdk().loadAd(adEventListener);
}

void AdsStartappAdController::request_rewardvideoad() {
  // A request here is in effect also the show, since rewardVideoReceived() displays the video on
  // arrival. Call it when the player is ready to watch, not to preload.
  if (disabled() || !adEventListenervideo) return;
  sdk().loadAd(StartAppSdk::AdMode::RewardedVideo, adEventListenervideo);
}

void AdsStartappAdController::show_rewardad() {
  if (disabled()) return;
  sdk().showAd(adDisplayListener);
  is_videoAvailble = false;
}

void AdsStartappAdController::adReceived() {
  is_interstAvailable = true;
  log("Ad received");
}

void AdsStartappAdController::adFailedToReceive() {
  // No retry is made here; the next load comes from request_interstad() or from the next show.
  is_interstAvailable = false;
  log("Ad failed to receive");
}

void AdsStartappAdController::rewardVideoReceived() {
  log("Ad received reward video");
  sdk().showAd(adDisplayListener);
}

void AdsStartappAdController::videoCompleted() {
  is_videocomplete = true;
  // The reward goes through the controller's static seam, which does nothing when no controller is
  // live.
  AdsMainManagerController::give_Reward(world());
  log("Rewarded Video Completed");
}

void AdsStartappAdController::request_interstad(platform::World&) {
  if (auto* a = live(instance)) a->request_interstad();
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsStartappAdController;
// Only request_interstad needs a cast, because a static seam has the same name.
REGISTER_COMPONENT(AdsStartappAdController, platform::Component) {
  t.field("is_interstAvailable", &AdsStartappAdController::is_interstAvailable)
      .field("is_videoAvailble", &AdsStartappAdController::is_videoAvailble)
      .field("is_videocomplete", &AdsStartappAdController::is_videocomplete)
      .operation("request_interstad",
                 static_cast<void (AdsStartappAdController::*)()>(&AdsStartappAdController::request_interstad))
      .operation("show_interestitialad", &AdsStartappAdController::show_interestitialad)
      .operation("request_rewardvideoad", &AdsStartappAdController::request_rewardvideoad)
      .operation("show_rewardad", &AdsStartappAdController::show_rewardad);
}
