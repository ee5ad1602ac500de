/*
 * Connects the game to the Chartboost SDK for interstitials and rewarded videos, all at the
 * default location. awake publishes the instance, keeps its object across scene loads and creates
 * the SDK session; start then turns on automatic caching and requests a first ad of each sort. The
 * show methods act only when an ad is cached and otherwise do nothing. A completed video comes
 * back through a subscription held while the component is enabled and ends in the mediation
 * controller's reward.
 */
#include "ads/mediation/ads_chartboost_controller.h"

#include "ads/config/ad_ids.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

namespace {
constexpr const char* kLocation = platform::ChartboostSdk::kDefaultLocation;
platform::ChartboostSdk& sdkOf(platform::World& w) { return w.system<platform::Services>().chartboost(); }
}  // namespace

void AdsChartboostController::awake() {
  instance = platform::Ref<AdsChartboostController>(this);
  world().dontDestroyOnLoad(gameObject());
  // The ids are read at this moment, so the configuration has to have filled them in before this
  // component awakes.
  sdkOf(world()).createWithAppId(AdIDs::ChartAppID->str(), AdIDs::ChartSignID->str());
}

void AdsChartboostController::start() {
  sdkOf(world()).setAutoCacheAds(true);
  cacherewardedvideo();
  casheinstertital();
}

void AdsChartboostController::onEnable() {
  // Zero stands for not subscribed, and the check keeps it to one subscription, so a video is not
  // rewarded twice. The handler captures this object, which is why onDisable has to remove it.
  if (subscription_ == 0)
    subscription_ = sdkOf(world()).didCompleteRewardedVideo.add(
        [this](const std::string& location, int reward) { didCompleteRewardedVideo(location, reward); });
}

void AdsChartboostController::onDisable() {
  if (subscription_ != 0) sdkOf(world()).didCompleteRewardedVideo.remove(subscription_);
  subscription_ = 0;
}

void AdsChartboostController::cacherewardedvideo() {
  if (!sdkOf(world()).hasRewardedVideo(kLocation)) sdkOf(world()).cacheRewardedVideo(kLocation);
}

void AdsChartboostController::casheinstertital() {
  log(" cache chartboost Called");
  // An interstitial that is already cached is kept, and no further request goes out.
  if (sdkOf(world()).hasInterstitial(kLocation)) {
    log(" NO CACHE");
    return;
  }
  log(" cache chartboost CBLocation Default");
  sdkOf(world()).cacheInterstitial(kLocation);
}

void AdsChartboostController::showinstertitial() {
  log("show chartboost interestitial");
  if (sdkOf(world()).hasInterstitial(kLocation)) sdkOf(world()).showInterstitial(kLocation);
}

void AdsChartboostController::showrewardedvideo() {
  if (sdkOf(world()).hasRewardedVideo(kLocation)) sdkOf(world()).showRewardedVideo(kLocation);
}

bool AdsChartboostController::is_Chartboost_interestAvailable() { return sdkOf(world()).hasInterstitial(kLocation); }
bool AdsChartboostController::is_Chartboost_VideoAvailable() { return sdkOf(world()).hasRewardedVideo(kLocation); }

// The location and the amount reported by the SDK play no part in the reward.
void AdsChartboostController::didCompleteRewardedVideo(const std::string&, int) {
  AdsMainManagerController::give_Reward(world());
}

// Lets callers without a reference ask for caching; nothing happens when no controller is live.
// Because it shares its name with the member method, the registration below needs a cast to pick
// the right one.
void AdsChartboostController::casheinstertital(platform::World&) {
  if (auto* a = live(instance)) a->casheinstertital();
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsChartboostController;
REGISTER_COMPONENT(AdsChartboostController, platform::Component) {
  t.operation("cacherewardedvideo", &AdsChartboostController::cacherewardedvideo)
      .operation("casheinstertital",
                 static_cast<void (AdsChartboostController::*)()>(&AdsChartboostController::casheinstertital))
      .operation("showinstertitial", &AdsChartboostController::showinstertitial)
      .operation("showrewardedvideo", &AdsChartboostController::showrewardedvideo);
}
