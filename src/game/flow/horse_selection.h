#pragma once
// The vehicle screen without locks: browsing wraps, Next leads on without recording a choice.
#include "game/flow/vehicle_browser.h"

namespace game {

class HorseSelection : public VehicleBrowser {
 public:
  void start() override;
  void update() override;
  void ShowID(int ID) override;
  void ButtonNexLevel();
};

}  // namespace game
