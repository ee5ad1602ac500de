/*
 * Runs the vehicle screen with locks. ShowID weighs the requested index against levelOpen to
 * switch between lock and play button, and both ways out store the shown index in PlaneSelected
 * before they load a scene.
 */
#include "game/flow/horse_selection1.h"

#include "game/common/scene_objects.h"
#include "game/flow/progress_store.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void HorseSelection1::start() {
  platform::Prefs& prefs = world().prefs();
  prefs.setInt("SelectedHorse", 6);
  world().time().setTimeScale(1);
  hideAll();
  ProgressStore::clampKey(prefs, "Playerselect1", 1, 6);
  levelOpen = prefs.getInt("SelectedHorse");
  ShowID(0);
}

void HorseSelection1::showLock(bool locked) {
  setShown(locks, locked);
  setShown(play, !locked);
}

void HorseSelection1::ShowID(int ID) {
  if (GOList.empty()) return;
  // levelOpen is the highest open index: at 6, ID 6 can be played and ID 7 is locked. This first
  // verdict uses the unwrapped ID, so each wrap below corrects it: with 9 entries, ID 9 turns into
  // 0 and unlocks, while ID -1 turns into 8 and locks.
  showLock(levelOpen < ID);
  const int last = static_cast<int>(GOList.size()) - 1;
  if (ID > last) {
    showLock(false);
    ID = 0;
  } else if (ID < 0) {
    ID = last;
    if (ID > levelOpen) showLock(true);
  }
  showEntry(ID);
}

void HorseSelection1::choose() {
  PlaneSelected = currentID;
  click();
}

void HorseSelection1::ButtonNexLevel() {
  choose();
  loadRelative(1);
}

void HorseSelection1::ButtonFly(std::string sceneName) {
  choose();
  loadScene(sceneName);
}

}  // namespace game

using game::HorseSelection1;
REGISTER_COMPONENT(HorseSelection1, game::VehicleBrowser) {
  t.field("levelOpen", &HorseSelection1::levelOpen)
      .field("locks", &HorseSelection1::locks)
      .field("play", &HorseSelection1::play)
      .operation("ButtonNexLevel", &HorseSelection1::ButtonNexLevel)
      .operation("ButtonFly", &HorseSelection1::ButtonFly);
}
