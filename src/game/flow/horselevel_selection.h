#pragma once
// The vehicle levels screen: four buttons unlocked by the stored count, each loading its scene.
#include "game/flow/selection_screen.h"

namespace game {

class HorselevelSelection : public SelectionScreen {
 public:
  int levelOpen = 0;

  void start() override;
  void update() override;

  void OnBtnLevel1() { pressLevel(0); }
  void OnBtnLevel2() { pressLevel(1); }
  void OnBtnLevel3() { pressLevel(2); }
  void OnBtnLevel4() { pressLevel(3); }

 private:
  void pressLevel(int button);
};

}  // namespace game
