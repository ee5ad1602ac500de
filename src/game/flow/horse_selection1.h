#pragma once
// The vehicle-selection screen: vehicles beyond the unlocked count show the lock and hide the
// play button; Next records the chosen vehicle.
#include "game/flow/vehicle_browser.h"
#include "platform/core/run_static.h"

namespace game {

class HorseSelection1 : public VehicleBrowser {
 public:
  int levelOpen = 0;
  platform::Ref<platform::GameObject> locks, play;

  // The chosen vehicle.
  static inline platform::RunStatic<int> PlaneSelected{0};

  void start() override;
  void ShowID(int ID) override;
  void ButtonNexLevel();

 private:
  void showLock(bool locked);
};

}  // namespace game
