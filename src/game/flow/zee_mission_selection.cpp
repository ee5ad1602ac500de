/*
 * Unlocks the page buttons from a stored count and turns a press into a page number. The number is
 * kept in the static MissionSelect, from which the numbered-level screen works out its levels
 * after this scene is gone.
 */
#include "game/flow/zee_mission_selection.h"

#include "game/common/scene_objects.h"
#include "game/flow/progress_store.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void ZeeMissionSelection::awake() {
  platform::Prefs& prefs = world().prefs();
  log("Levlssss" + std::to_string(prefs.getInt("MissionOpen")));
  // Read once here, while update() applies it every frame, so a count stored later shows only when
  // this runs again.
  levelOpen = ProgressStore::clampKey(prefs, "MissionOpen", 1, 2);
}

void ZeeMissionSelection::update() { unlockFirst(levelOpen); }

void ZeeMissionSelection::OnLoading() {
  SelectionScreen::OnLoading();
  setShown(bg, false);
  setShown(scroll, false);
  setShown(btns, false);
}

void ZeeMissionSelection::ChangeScene(int page) {
  click();
  OnLoading();
  // Must be set before the scene loads, because the level numbers depend on it: on page 2, button
  // 3 loads 3 + 5 * 2 - 5 = level 8.
  MissionSelect = page;
  log("Mission" + std::to_string(page));
  loadScene(levelScreen);
}

}  // namespace game

using game::ZeeMissionSelection;
REGISTER_COMPONENT(ZeeMissionSelection, game::SelectionScreen) {
  t.field("bg", &ZeeMissionSelection::bg)
      .field("scroll", &ZeeMissionSelection::scroll)
      .field("btns", &ZeeMissionSelection::btns)
      .field("levelOpen", &ZeeMissionSelection::levelOpen)
      .field("levelScreen", &ZeeMissionSelection::levelScreen)
      .operation("ChangeScene", &ZeeMissionSelection::ChangeScene);
}
