/*
 * Moves through GOList one entry at a time: the arrow keys and the buttons both end in ShowNext()
 * or ShowPrevious(), which pass the neighbouring index to ShowID(). Each concrete screen supplies
 * ShowID() and has to bring the index into range before it calls showEntry().
 */
#include "game/flow/vehicle_browser.h"

#include "game/common/scene_contract.h"
#include "game/common/scene_objects.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace game {

void VehicleBrowser::awake() { SceneContract(*this).require("GOList", !GOList.empty()); }

void VehicleBrowser::update() {
  auto& input = world().system<platform::Input>();
  if (input.getKeyDown(platform::KeyCode::RightArrow)) {
    click();
    ShowNext();
  }
  if (input.getKeyDown(platform::KeyCode::LeftArrow)) {
    click();
    ShowPrevious();
  }
  // The phone's Back key leaves as the Back button does, as on the other selection screens.
  if (backKeyReleased() && onAndroid()) ButtonBack();
}

void VehicleBrowser::ShowNext() {
  click();
  // Passed on unchecked: with five entries and currentID 4, ShowID() receives 5.
  ShowID(currentID + 1);
}

void VehicleBrowser::ShowPrevious() {
  click();
  // At the first entry ShowID() receives -1.
  ShowID(currentID - 1);
}

void VehicleBrowser::ButtonBack() {
  click();
  loadRelative(-1);
}

// Leaves currentID as it is, so the index still names an entry that is now hidden.
void VehicleBrowser::hideAll() {
  for (auto& vehicle : GOList) setShown(vehicle, false);
}

void VehicleBrowser::showEntry(int ID) {
  // The old index is tested because currentID is a registered field and may not fit the list. The
  // new one is not tested: ID must lie in 0 to size - 1.
  if (currentID >= 0 && static_cast<size_t>(currentID) < GOList.size())
    setShown(GOList[static_cast<size_t>(currentID)], false);
  // Changed only after the old entry is hidden, since hiding needs the old index. Passing the
  // current ID again hides the entry and shows it once more.
  currentID = ID;
  setShown(GOList[static_cast<size_t>(ID)], true);
  world().prefs().setInt("SelectedHorse", currentID);
}

}  // namespace game

using game::VehicleBrowser;
REGISTER_COMPONENT(VehicleBrowser, game::SelectionScreen) {
  t.field("GOList", &VehicleBrowser::GOList)
      .field("currentID", &VehicleBrowser::currentID)
      .operation("ShowNext", &VehicleBrowser::ShowNext)
      .operation("ShowPrevious", &VehicleBrowser::ShowPrevious)
      .operation("ShowID", &VehicleBrowser::ShowID)
      .operation("ButtonBack", &VehicleBrowser::ButtonBack);
}
