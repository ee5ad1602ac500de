/*
 * Runs a browsing screen on which no entry is ever locked: start resets the stored choice and
 * shows the first entry, and ShowID wraps the index before handing it to the base class.
 */
#include "game/flow/horse_selection.h"

#include <cstdio>

#include "game/common/scene_objects.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void HorseSelection::start() {
  world().prefs().setInt("SelectedHorse", 0);
  world().time().setTimeScale(1);
  hideAll();
  if (!GOList.empty()) setShown(GOList[0], true);
}

void HorseSelection::update() {
  char line[32];
  std::snprintf(line, sizeof line, "%d Selected", world().prefs().getInt("SelectedHorse"));
  log(line);
  VehicleBrowser::update();
}

void HorseSelection::ShowID(int ID) {
  if (GOList.empty()) return;
  const int last = static_cast<int>(GOList.size()) - 1;
  // With 4 entries, ID 4 becomes 0 and ID -1 becomes 3, so showEntry gets an index inside the
  // list.
  if (ID > last) ID = 0;
  else if (ID < 0) ID = last;
  showEntry(ID);
}

void HorseSelection::ButtonNexLevel() {
  click();
  loadRelative(1);
}

}  // namespace game

using game::HorseSelection;
REGISTER_COMPONENT(HorseSelection, game::VehicleBrowser) {
  t.operation("ButtonNexLevel", &HorseSelection::ButtonNexLevel);
}
