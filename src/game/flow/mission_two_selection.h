#pragma once
// The second mission screen: jeep missions in the second city.
#include "game/flow/mission_screen.h"

namespace game {

class MissionTwoSelection : public MissionScreen {
 protected:
  const Design& design() const override;
};

}  // namespace game
