/*
 * Shows and hides one panel through two registered operations, and publishes the component in
 * DailyReward_ins from awake() to onDestroy().
 */
#include "game/flow/daily_reward_script.h"

#include "game/common/scene_objects.h"
#include "platform/core/type_registry.h"

namespace game {

void DailyRewardScript::awake() { DailyReward_ins = this; }

void DailyRewardScript::onDestroy() {
  // Only the current holder clears the pointer, so destroying an older instance leaves a newer one
  // published.
  if (*DailyReward_ins == this) DailyReward_ins = nullptr;
}

void DailyRewardScript::OnDailyRewardButtonClicked() { setShown(DailyReward, true); }

void DailyRewardScript::CloseDailyReward() { setShown(DailyReward, false); }

}  // namespace game

using game::DailyRewardScript;
REGISTER_COMPONENT(DailyRewardScript, platform::Component) {
  t.field("DailyReward", &DailyRewardScript::DailyReward)
      .operation("OnDailyRewardButtonClicked", &DailyRewardScript::OnDailyRewardButtonClicked)
      .operation("CloseDailyReward", &DailyRewardScript::CloseDailyReward);
}
