#pragma once
// What the vehicle screens share: a list of vehicles on show, one active at a time, browsed with
// buttons and the arrow keys, the shown index written to "SelectedHorse".
#include <vector>

#include "game/flow/selection_screen.h"

namespace game {

class VehicleBrowser : public SelectionScreen {
 public:
  std::vector<platform::Ref<platform::GameObject>> GOList;
  int currentID = 0;

  void awake() override;
  void update() override;

  void ShowNext();
  void ShowPrevious();
  virtual void ShowID(int ID) = 0;
  // The previous build index.
  void ButtonBack();

 protected:
  void hideAll();
  // Hides the shown vehicle, shows entry `ID` and records it.
  void showEntry(int ID);
};

}  // namespace game
