#pragma once
// A door that the player taps: each tap on the door itself swings it towards 40 degrees about its
// local z axis or back to 0, easing there and reversible mid-swing.
#include "platform/core/component.h"

namespace game {

class DoorTrigger : public platform::Component {
 public:
  bool isOpened = false;
  float angle = 0;
  void update() override;

 private:
  bool tappedThisFrame();
};

}  // namespace game
