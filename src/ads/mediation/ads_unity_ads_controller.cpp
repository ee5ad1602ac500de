/*
 * Shows Unity interstitials and rewarded videos on request, waiting for the placement to fill if
 * it has to. A show method starts a routine that polls the SDK, fetches the placement's content
 * and shows it; the result comes back through a callback to a handler. The two pending flags
 * belong to the routines and cover just the wait, not the time an ad is on screen.
 */
#include "ads/mediation/ads_unity_ads_controller.h"

#include "ads/config/ad_ids.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

using platform::UnityAdsSdk;

platform::UnityAdsSdk& AdsUnityAdsController::sdk() { return world().system<platform::Services>().unityAds(); }

// Publishing happens in awake, ahead of start, so other components can reach the adapter before
// the SDK is initialised.
void AdsUnityAdsController::awake() {
  instance = platform::Ref<AdsUnityAdsController>(this);
  world().dontDestroyOnLoad(gameObject());
}

void AdsUnityAdsController::start() {
  if (!sdk().isSupported()) return;
  log("******************initialize*********************");
  sdk().initialize(AdIDs::UnityAdID->str(), false);
}

bool AdsUnityAdsController::is_unityadready() { return sdk().isReady(kVideo); }
bool AdsUnityAdsController::is_unityrewardvideo_Available() { return sdk().isReady(kRewardedVideo); }

void AdsUnityAdsController::show_interestAd() {
  log("show unity interestitial");
  if (interstitialPending_) return;
  startRoutine(ShowInterstitialWhenReady(), "ShowInterstitialWhenReady");
}

// A placement that is ready at the first check shows without waiting; otherwise the check repeats
// every 0.25 real seconds, with no upper limit.
platform::Routine AdsUnityAdsController::ShowInterstitialWhenReady() {
  interstitialPending_ = true;
  while (!sdk().isReady(kVideo)) co_await platform::realtimeSeconds(kInterstitialPoll);
  // Lowered before the show, so a request made while this ad plays starts a wait of its own.
  interstitialPending_ = false;
  auto content = sdk().getPlacementContent(kVideo);
  // Readiness does not guarantee content: if it is null or not showable the request ends here, and
  // the caller has to ask again.
  if (!content || !content->isShowable()) co_return;
  // The callback may run after this component is gone, so it holds a handle that then reads as
  // null, not a bare this.
  platform::Ref<AdsUnityAdsController> self(this);
  content->show([self](UnityAdsSdk::ShowResult r) {
    if (auto* a = self.get()) a->HandleInterstitialResult(r);
  });
}

void AdsUnityAdsController::ShowRewardedAd() {
  if (rewardedPending_) return;
  startRoutine(WaitForAd(), "WaitForAd");
}

// Same steps as the interstitial routine, but readiness is checked once a frame.
platform::Routine AdsUnityAdsController::WaitForAd() {
  rewardedPending_ = true;
  while (!sdk().isReady(kRewardedVideo)) co_await platform::nextFrame();
  rewardedPending_ = false;
  auto content = sdk().getPlacementContent(kRewardedVideo);
  if (!content || !content->isShowable()) co_return;
  platform::Ref<AdsUnityAdsController> self(this);
  content->show([self](UnityAdsSdk::ShowResult r) {
    if (auto* a = self.get()) a->HandleRewardResult(r);
  });
}

// A reward is given for Finished alone; a failed or skipped video is just logged.
void AdsUnityAdsController::HandleRewardResult(UnityAdsSdk::ShowResult result) {
  log("HandleRewardResult");
  switch (result) {
    case UnityAdsSdk::ShowResult::Failed: log("The unity reward ad failed to be shown."); break;
    case UnityAdsSdk::ShowResult::Skipped: log("The unity reward ad was skipped before reaching the end."); break;
    case UnityAdsSdk::ShowResult::Finished:
      log("The unity reward ad was successfully shown.");
      AdsMainManagerController::give_Reward(world());
      break;
  }
}

void AdsUnityAdsController::HandleInterstitialResult(UnityAdsSdk::ShowResult result) {
  log("HandleInterstitialResult");
  switch (result) {
    case UnityAdsSdk::ShowResult::Failed: log("The unity ad failed to be shown."); break;
    case UnityAdsSdk::ShowResult::Skipped: log("The unity ad was skipped before reaching the end."); break;
    case UnityAdsSdk::ShowResult::Finished: log("The unity ad was successfully shown."); break;
  }
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsUnityAdsController;
REGISTER_COMPONENT(AdsUnityAdsController, platform::Component) {
  t.operation("show_interestAd", &AdsUnityAdsController::show_interestAd)
      .operation("ShowRewardedAd", &AdsUnityAdsController::ShowRewardedAd)
      .routine("WaitForAd", &AdsUnityAdsController::WaitForAd);
}
