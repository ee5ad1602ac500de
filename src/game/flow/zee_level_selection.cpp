#include "game/flow/zee_level_selection.h"

#include "game/flow/level_selection_screen.h"
#include "game/flow/progress_store.h"
#include "game/flow/zee_mission_selection.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

void ZeeLevelSelection::start() {
  platform::Prefs& prefs = world().prefs();
  log("Open LevelOpen Level: " + std::to_string(prefs.getInt("LevelOpenSelection")));
  levelOpen = ProgressStore::clampKey(prefs, "LevelOpenSelection", 1, 20);
  // Each button is captioned with the level it loads on the chosen page, so the pages read apart.
  for (size_t i = 0; i < levelsContent.size() && i < 10; ++i)
    if (platform::Button* b = levelsContent[i].get())
      if (auto* label = b->gameObject().getComponentInChildren<platform::Text>(true))
        label->text = std::to_string(levelOf(static_cast<int>(i) + 1));
}

int ZeeLevelSelection::levelOf(int buttonNumber) { return buttonNumber + 5 * *ZeeMissionSelection::MissionSelect - 5; }

void ZeeLevelSelection::update() {
  const int unlocked = levelOpen - 10 * *ZeeMissionSelection::MissionSelect + 10;
  for (size_t i = 0; i < levelsContent.size() && i < 10; ++i)
    if (platform::Button* b = levelsContent[i].get()) b->setLocked(static_cast<int>(i) >= unlocked);
  if (backKeyReleased()) {
    click();
    if (onAndroid()) loadScene(1);
  }
}

void ZeeLevelSelection::OnBtnLevel(std::string levelName) {
  int n = 0;
  if (levelName.size() <= 5 || !parseLevelNumber(std::string_view(levelName).substr(5), n)) {
    badArgument("OnBtnLevel", levelName, "expected five characters and a level number");
    return;
  }
  click();
  OnLoading();
  LevelSelect = levelOf(n);
  log("Level Slected" + std::to_string(*LevelSelect));
  // The level scene plays the level in "CurrentLevel" and raises "LevelOpen" from it: the chosen
  // one, not the one chosen last on another screen.
  world().prefs().setInt("CurrentLevel", *LevelSelect);
  world().prefs().save();
  loadScene("level" + std::to_string(*LevelSelect));
}

void ZeeLevelSelection::SceneChange(int SceneNo) { loadScene(SceneNo); }

}  // namespace game

using game::ZeeLevelSelection;
REGISTER_COMPONENT(ZeeLevelSelection, game::SelectionScreen) {
  t.field("levelOpen", &ZeeLevelSelection::levelOpen)
      .operation("OnBtnLevel", &ZeeLevelSelection::OnBtnLevel)
      .operation("SceneChange", &ZeeLevelSelection::SceneChange);
}
