#pragma once
// The second level-selection screen: levels 11 to 15 open "final" at once, levels 6 to 10 run
// the loading bar into it.
#include "game/flow/level_selection_screen.h"
#include "platform/core/run_static.h"

namespace game {

class LevelSelection2 : public LevelSelectionScreen {
 public:
  // The last chosen level.
  static inline platform::RunStatic<std::string> levelLoaded{};

  // Loads "final".
  void waiting();

 protected:
  const Design& design() const override;
  Choice choose(int level, std::string& sceneNow) override;
  void setLevelLoaded(const std::string& name) override { levelLoaded = name; }
  void barFull() override { waiting(); }
};

}  // namespace game
