#pragma once
// Which mission the player is in: the gameplay scene and its level, read the way the scene reads
// it (the stored "CurrentLevel" in the scenes with `Start_game` or a car-loading controller, else
// the mission screens' CurrLevelIndex in those that open with `startmission`, else 0).
// Menu scenes (a main menu, a selection screen or a menu link on them) are not missions. Also:
// whether a mission's success panel is on screen, and a watcher that remembers every mission
// whose success panel was shown during a run (and every free-play scene played).
#include <optional>
#include <set>
#include <string>

#include "platform/core/world_system.h"

namespace app {

struct GameplayLevel {
  std::string scene;
  int level = 0;

  auto operator<=>(const GameplayLevel&) const = default;
  std::string describe() const;  // "final level 7", "VehicleTemplate"
};

// The mission of the active scene; none for a menu scene or no scene.
std::optional<GameplayLevel> gameplayLevel(platform::World& world);
// A mission dialogs component of the loaded scenes shows its success panel.
bool successShown(platform::World& world);
// A gameplay scene without mission dialogs (the plane and two-wheeler templates): there is no
// success panel to reach, and a run that plays the scene counts as played to its end.
bool freePlay(platform::World& world);

class SuccessWatch final : public platform::WorldSystem {
 public:
  explicit SuccessWatch(platform::World& world) : WorldSystem(world) {}
  void endFrame() override;
  const std::set<GameplayLevel>& won() const { return won_; }

 private:
  std::set<GameplayLevel> won_;
};

}  // namespace app
