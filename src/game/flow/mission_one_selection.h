#pragma once
// The first mission screen: two level-selection missions and four city missions.
#include "game/flow/mission_screen.h"

namespace game {

class MissionOneSelection : public MissionScreen {
 public:
  platform::Ref<platform::GameObject> AlertMessage;

  void ShowAlertMessage(bool status);

 protected:
  const Design& design() const override;
  void afterClamp() override;
};

}  // namespace game
