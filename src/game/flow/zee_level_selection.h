#pragma once
// The numbered-level screen: ten buttons per page, unlocked by the stored count and the chosen
// page; a button loads "level" + its number (five levels per page) and is captioned with it.
#include <string>

#include "game/flow/selection_screen.h"
#include "platform/core/run_static.h"

namespace game {

class ZeeLevelSelection : public SelectionScreen {
 public:
  int levelOpen = 0;

  // The chosen level.
  static inline platform::RunStatic<int> LevelSelect{1};

  void start() override;
  void update() override;

  // A level button; the argument is five characters followed by the number within the page.
  void OnBtnLevel(std::string levelName);
  void SceneChange(int SceneNo);

  // The level that button 1..10 loads on the chosen page.
  static int levelOf(int buttonNumber);
};

}  // namespace game
