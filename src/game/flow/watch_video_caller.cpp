/*
 * Subscribes to a shared completion event and then asks for a rewarded video; the reward is paid
 * by the event's handler, not by the press itself.
 */
#include "game/flow/watch_video_caller.h"

#include "ads/mediation/ads_main_manager_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

using MxtAdSdk::AdsMainManagerController;

void WatchVideoCaller::showvideo() {
  AdsMainManagerController::removeall_rewardevent();
  // Added before the video is requested, so the handler is in place however soon the event comes.
  // The lambda captures this, hence the stored id for removing it.
  subscription_ = AdsMainManagerController::videocomplete->add([this] { videoWatched(); });
  AdsMainManagerController::loadReward_VideoAd(world());
}

void WatchVideoCaller::videoWatched() {
  rewardamount += 100;
  world().prefs().setInt("TotalEarning", rewardamount);
}

// An id of 0 means no subscription was made, so there is nothing to remove.
void WatchVideoCaller::onDestroy() {
  // The event outlives the scene: a handler of a destroyed button must not stay subscribed.
  if (subscription_ != 0) AdsMainManagerController::videocomplete->remove(subscription_);
}

}  // namespace game

using game::WatchVideoCaller;
REGISTER_COMPONENT(WatchVideoCaller, platform::Component) {
  t.field("rewardamount", &WatchVideoCaller::rewardamount).operation("showvideo", &WatchVideoCaller::showvideo);
}
