#pragma once
// The first level-selection screen: levels 1 to 5 run the loading bar into "Final", levels 6 to
// 10 open "The City 6" at once.
#include "game/flow/level_selection_screen.h"
#include "platform/core/run_static.h"
#include "platform/ui/text.h"

namespace game {

class LevelSelection : public LevelSelectionScreen {
 public:
  std::vector<platform::Ref<platform::GameObject>> Texts;
  platform::Ref<platform::Text> LoadingText;

  // The last chosen level.
  static inline platform::RunStatic<std::string> levelLoaded{};

  // Loads "Final".
  void waitt();

 protected:
  const Design& design() const override;
  Choice choose(int level, std::string& sceneNow) override;
  void afterClamp(int stored) override;
  void showBarProgress(float value) override;
  void setLevelLoaded(const std::string& name) override { levelLoaded = name; }
  void barFull() override { waitt(); }
};

}  // namespace game
