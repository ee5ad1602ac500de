#pragma once
// The level-selection screens: an unlock count read from the store and clamped, level buttons
// that record "CurrentLevel" and either load a scene at once or run a ten-second loading bar
// before the level scene loads.
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/selection_screen.h"
#include "platform/ui/slider.h"

namespace game {

class LevelSelectionScreen : public SelectionScreen {
 public:
  platform::Ref<platform::GameObject> bg, scroll, btns;
  int levelOpen = 0;
  bool loadcheck = false;  // the loading bar is running
  platform::Ref<platform::Slider> loadingSlider;

  void awake() override;
  void update() override;

  // Shows the loading panel and hides the level list.
  void OnLoading() override;
  // A level button; `sceneName` is the level number in decimal ("7").
  void ChangeScene(std::string sceneName);

 protected:
  enum class Choice { LoadAtOnce, RunBar, Stay };
  struct Design {
    const char* openKey;  // the unlock count
    int maxOpen;
    int firstLevel;  // written to "CurrentLevel" when the store has none
  };
  virtual const Design& design() const = 0;
  // What a chosen level leads to; `sceneNow` is the scene to load at once.
  virtual Choice choose(int level, std::string& sceneNow) = 0;
  virtual void afterClamp(int stored) {}
  virtual void showBarProgress(float value) {}
  virtual void setLevelLoaded(const std::string& name) = 0;
  // The scene the full bar leads to.
  virtual void barFull() = 0;
};

// The decimal level number of a button's argument ("7", " 12"); false when it is not one.
bool parseLevelNumber(std::string_view text, int& level);

}  // namespace game
