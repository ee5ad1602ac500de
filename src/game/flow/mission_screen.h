#pragma once
// The mission screens: an unlock count read from the store and clamped, six mission buttons
// that record the mission and load its scene, Back.
#include <string>

#include "game/flow/selection_screen.h"

namespace game {

struct MissionButton {
  int levelIndex;  // GlobalScripts.CurrLevelIndex to set; kKeep leaves it
  const char* scene;
  static constexpr int kKeep = -1;
};

class MissionScreen : public SelectionScreen {
 public:
  int levelOpen = 0;  // the clamped count

  void start() override;
  void update() override;

  void OnBtnLevel1() { pressMission(0); }
  void OnBtnLevel2() { pressMission(1); }
  void OnBtnLevel3() { pressMission(2); }
  void OnBtnLevel4() { pressMission(3); }
  void OnBtnLevel5() { pressMission(4); }
  void OnBtnLevel6() { pressMission(5); }

 protected:
  struct Design {
    const char* logText;  // followed by the stored count
    const char* key;
    int maxCount;
    MissionButton buttons[6];
  };
  virtual const Design& design() const = 0;
  virtual void afterClamp() {}

 private:
  void pressMission(int button);
};

}  // namespace game
