/*
 * Loads and shows Audience Network rewarded videos and passes a completed one on to the main
 * controller. Failed loads move along the id ladder kept in check1 and check2 until it has no
 * further step. A show uses up the loaded video without loading another, so the next load comes
 * from the reward path, from a later show request or from the main controller.
 */
#include "ads/mediation/ads_fb_reward_video_controller.h"

#include "ads/config/ad_ids.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/id_ladder.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

namespace {
void dispose(platform::AudienceNetworkSdk::Ad& ad) { ad.dispose(); }
}  // namespace

void AdsFB_RewardVideoController::awake() {
  instance = platform::Ref<AdsFB_RewardVideoController>(this);
  world().dontDestroyOnLoad(gameObject());
}

void AdsFB_RewardVideoController::start() {
  isLoaded = false;
  IdLadder{check1, check2}.reset();
  loadrewardedvideo();
}

void AdsFB_RewardVideoController::onDestroy() { rewardedVideoAd.clear(dispose); }

// Begins again with a reset ladder; loadrewardedvideo() keeps the position, which the failure
// handler relies on.
void AdsFB_RewardVideoController::LoadRewardedVideo() {
  IdLadder{check1, check2}.reset();
  loadrewardedvideo();
}

void AdsFB_RewardVideoController::loadrewardedvideo() {
  // There is one id set here, with no placement selector; interID keeps the id picked for this
  // load.
  interID = IdLadder{check1, check2}.pick(AdIDs::FBVideoID_Custom->str(), AdIDs::FBVideoID->str(),
                                          AdIDs::FBVideoID_All->str());
  rewardedVideoAd.replace(world().system<platform::Services>().audienceNetwork().createRewardedVideoAd(interID),
                          dispose);
  auto& ad = *rewardedVideoAd;
  ad.registerOwner(gameObject().name());
  ad.onLoaded = [this] {
    isLoaded = true;
    log("RewardedVideo ad loaded.");
  };
  ad.onFailed = [this](const std::string& error) {
    log("RewardedVideo ad failed to load with error: " + error);
    isLoaded = false;
    // A true step() means another id is to be tried; false leaves isLoaded false until someone
    // asks again.
    if (IdLadder{check1, check2}.step()) loadrewardedvideo();
  };
  ad.onImpression = [this] { log("RewardedVideo ad logged impression."); };
  ad.onClicked = [this] { log("RewardedVideo ad clicked."); };
  ad.onCompleted = [this] {
    // The reward hangs on completion, not on closing: onClosed only logs. give_Reward() also
    // starts the next preload.
    AdsMainManagerController::give_Reward(world());
    log("RewardedVideo ad complete");
  };
  ad.onClosed = [this] { log("RewardedVideo ad Close"); };
  ad.loadAd();
}

void AdsFB_RewardVideoController::ShowRewardedVideo() {
  // A request that comes too early is not remembered: it starts a load, and the caller has to ask
  // again once isLoaded is true.
  if (!isLoaded || !rewardedVideoAd) {
    LoadRewardedVideo();
    return;
  }
  rewardedVideoAd->show();
  isLoaded = false;
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsFB_RewardVideoController;
REGISTER_COMPONENT(AdsFB_RewardVideoController, platform::Component) {
  t.field("isLoaded", &AdsFB_RewardVideoController::isLoaded)
      .field("check1", &AdsFB_RewardVideoController::check1)
      .field("check2", &AdsFB_RewardVideoController::check2)
      .field("interID", &AdsFB_RewardVideoController::interID)
      .operation("LoadRewardedVideo", &AdsFB_RewardVideoController::LoadRewardedVideo)
      .operation("loadrewardedvideo", &AdsFB_RewardVideoController::loadrewardedvideo)
      .operation("ShowRewardedVideo", &AdsFB_RewardVideoController::ShowRewardedVideo);
}
