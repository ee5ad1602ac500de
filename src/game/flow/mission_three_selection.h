#pragma once
// The third mission screen: limousine missions in the third city.
#include "game/flow/mission_screen.h"

namespace game {

class MissionThreeSelection : public MissionScreen {
 protected:
  const Design& design() const override;
};

}  // namespace game
