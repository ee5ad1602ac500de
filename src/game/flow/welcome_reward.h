#pragma once
// The main menu's start-up panels: the one-time welcome panel, the rate panel and the daily
// reward, as the remote configuration enables them.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/run_static.h"

namespace game {

class WelcomeReward : public platform::Component {
 public:
  platform::Ref<platform::GameObject> Welcome, Rate, DailyRewardButton, DailyRewardPanel;

  static inline platform::RunStatic<WelcomeReward*> Welcome_ins{nullptr};

  void awake() override;
  void start() override;
  void onDestroy() override;

  // The welcome panel's claim button: closes the panel and leads on; its argument is not used.
  void GetReward(int amount);
  // Shows the daily-reward button and panel when the remote flag allows it.
  void showDailyRewardIfEnabled();
};

}  // namespace game
