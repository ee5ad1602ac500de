#pragma once
// The mission-page screen of the paged numbered levels: a page button records the page and
// opens the numbered-level screen.
#include <string>

#include "game/flow/selection_screen.h"
#include "platform/core/run_static.h"

namespace game {

class ZeeMissionSelection : public SelectionScreen {
 public:
  platform::Ref<platform::GameObject> bg, scroll, btns;
  int levelOpen = 0;
  // The scene of the numbered levels that a page button opens.
  std::string levelScreen = "LevelSelection";

  // The chosen page.
  static inline platform::RunStatic<int> MissionSelect{0};

  void awake() override;
  void update() override;

  void OnLoading() override;
  // A page button; the argument is the page number.
  void ChangeScene(int levelName);
};

}  // namespace game
