#pragma once
// The vehicle-selection screen: vehicles beyond the unlocked count show the lock and hide the
// play button; Next records the chosen vehicle. Fly records it too and opens the plane mission
// (a button shown and hidden with the play button).
#include <string>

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
  // Records the chosen vehicle as ButtonNexLevel does and loads the scene named `sceneName`.
  void ButtonFly(std::string sceneName);

 private:
  void showLock(bool locked);
  void choose();
};

}  // namespace game
