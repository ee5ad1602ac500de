/*
 * Drives a mission screen from the table its subclass returns from design(). start() settles the
 * unlock count, update() applies it to the buttons every frame, and a press records the mission
 * before changing scene.
 */
#include "game/flow/mission_screen.h"

#include <string>

#include "game/flow/global_scripts.h"
#include "game/flow/progress_store.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void MissionScreen::start() {
  const Design& d = design();
  platform::Prefs& prefs = world().prefs();
  log(d.logText + std::to_string(prefs.getInt(d.key)));
  // Runs after the log line, which therefore shows the stored count before clamping. The lower
  // bound of 1 keeps the first mission open on a new store.
  levelOpen = ProgressStore::clampKey(prefs, d.key, 1, d.maxCount);
  afterClamp();
}

void MissionScreen::update() {
  unlockFirst(levelOpen);
  if (backKeyReleased()) {
    click();
    if (onAndroid()) loadScene(1);
  }
}

void MissionScreen::pressMission(int button) {
  const MissionButton& b = design().buttons[button];
  click();
  // Set before the load because the city intro picks its objective by this index.
  if (b.levelIndex != MissionButton::kKeep) GlobalScripts::CurrLevelIndex = b.levelIndex;
  OnLoading();
  loadScene(b.scene);
}

}  // namespace game

using game::MissionScreen;
REGISTER_COMPONENT(MissionScreen, game::SelectionScreen) {
  t.field("levelOpen", &MissionScreen::levelOpen)
      .operation("OnBtnLevel1", &MissionScreen::OnBtnLevel1)
      .operation("OnBtnLevel2", &MissionScreen::OnBtnLevel2)
      .operation("OnBtnLevel3", &MissionScreen::OnBtnLevel3)
      .operation("OnBtnLevel4", &MissionScreen::OnBtnLevel4)
      .operation("OnBtnLevel5", &MissionScreen::OnBtnLevel5)
      .operation("OnBtnLevel6", &MissionScreen::OnBtnLevel6);
}
