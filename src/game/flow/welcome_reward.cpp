/*
 * Chooses one start-up panel in the order welcome, rate, daily reward. A remote flag must allow
 * each of them, and the stored keys "WellcomeReward" and "RatePanal" limit the first two to one
 * showing. start() makes the first choice, and GetReward() moves on from the welcome panel by the
 * same rules.
 */
#include "game/flow/welcome_reward.h"

#include "ads/config/zorvik_ads.h"
#include "game/common/scene_objects.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

using MxtAdSdk::ZorvikAds;

void WelcomeReward::awake() { Welcome_ins = this; }

void WelcomeReward::onDestroy() {
  // Only the current holder clears the pointer; if a newer instance has already taken it in
  // awake(), destroying the older one must not wipe it.
  if (*Welcome_ins == this) Welcome_ins = nullptr;
}

void WelcomeReward::showDailyRewardIfEnabled() {
  // start() has tested this flag before it calls, but GetReward() has not and relies on the test
  // here.
  if (!*ZorvikAds::AD_DailyRewardFlag) return;
  setShown(DailyRewardButton, true);
  setShown(DailyRewardPanel, true);
}

void WelcomeReward::start() {
  platform::Prefs& prefs = world().prefs();
  if (*ZorvikAds::AD_WellcomeRewardFlag && prefs.getInt("WellcomeReward") == 0) {
    log(" AD_WellcomeRewardFlag true");
    // Stored when the panel is shown, not when it is claimed, so leaving without claiming still
    // uses up the one showing.
    prefs.setInt("WellcomeReward", 1);
    setShown(Welcome, true);
  } else if (*ZorvikAds::RatePanelMainD && prefs.getInt("RatePanal") == 0) {
    prefs.setInt("RatePanal", 1);
    setShown(Rate, true);
  } else if (*ZorvikAds::AD_DailyRewardFlag) {
    log("Daily bonus");
    showDailyRewardIfEnabled();
  }
}

void WelcomeReward::GetReward(int) {
  // Claiming closes the welcome panel; what follows it (the rate panel or the daily reward)
  // comes up in its place.
  setShown(Welcome, false);
  platform::Prefs& prefs = world().prefs();
  // With all three flags on and both keys 0, the first start shows the welcome panel and claiming
  // it shows the rate panel; the next start finds both keys at 1 and goes to the daily reward.
  if (*ZorvikAds::RatePanelMainD && prefs.getInt("RatePanal") == 0) {
    prefs.setInt("RatePanal", 1);
    setShown(Rate, true);
    log("RatePanelMainD true");
  } else {
    showDailyRewardIfEnabled();
  }
}

}  // namespace game

using game::WelcomeReward;
REGISTER_COMPONENT(WelcomeReward, platform::Component) {
  t.field("Welcome", &WelcomeReward::Welcome)
      .field("Rate", &WelcomeReward::Rate)
      .field("DailyRewardButton", &WelcomeReward::DailyRewardButton)
      .field("DailyRewardPanel", &WelcomeReward::DailyRewardPanel)
      .operation("GetReward", &WelcomeReward::GetReward);
}
