#pragma once
// The daily-reward button: shows its panel, and the panel's close button hides it again (the
// button stays for another look). What the panel offers is the panel's own business.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/run_static.h"

namespace game {

class DailyRewardScript : public platform::Component {
 public:
  platform::Ref<platform::GameObject> DailyReward;

  static inline platform::RunStatic<DailyRewardScript*> DailyReward_ins{nullptr};

  void awake() override;
  void onDestroy() override;
  void OnDailyRewardButtonClicked();
  void CloseDailyReward();
};

}  // namespace game
