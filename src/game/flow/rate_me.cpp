#include "game/flow/rate_me.h"

#include "ads/config/a_game_utils.h"
#include "game/flow/main_menu.h"
#include "game/flow/welcome_reward.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/analytics/analytics_event.h"
#include "platform/services/services.h"

namespace game {

namespace {
void showDailyReward() {
  if (WelcomeReward* welcome = *WelcomeReward::Welcome_ins) welcome->showDailyRewardIfEnabled();
}
}  // namespace

// The component sits on the rate panel it answers for; either answer closes it.
void RateMe::closePanel() { gameObject().setActive(false); }

void RateMe::RateNow() {
  closePanel();
  platform::analyticsEvent(world(), "RateUs MainMenu");
  showDailyReward();
  // The store page, as the main menu's feedback button opens it.
  if (MainMenu* menu = world().findObjectOfType<MainMenu>()) {
    menu->FeedBack();
  } else {
    world().system<platform::Services>().urlOpener().openUrl(MxtAdSdk::AGameUtils::rateUsLink());
    world().prefs().setInt("RateUsPanelCheck", 1);
  }
}

void RateMe::RateLater() {
  closePanel();
  world().prefs().setInt("RatePanal", 0);
  showDailyReward();
}

}  // namespace game

using game::RateMe;
REGISTER_COMPONENT(RateMe, platform::Component) {
  t.operation("RateNow", &RateMe::RateNow).operation("RateLater", &RateMe::RateLater);
}
