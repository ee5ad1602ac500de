#pragma once
// What the selection screens share: the click sound, the loading panel, the list of choice
// buttons of which the first N are unlocked every frame, the Back key and scene changes.
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace game {

class SelectionScreen : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> buttonSound;
  platform::Ref<platform::GameObject> loading;
  std::vector<platform::Ref<platform::Button>> levelsContent;

  // Shows the loading panel.
  virtual void OnLoading();
  // The previous build index.
  void OnBtnBack();

 protected:
  void click();
  // Buttons 0..n-1: interactable, lock icon hidden; the others keep their state.
  void unlockFirst(int n);
  // The Back key (Escape) was released in this frame.
  bool backKeyReleased();
  bool onAndroid() const;
  void loadRelative(int delta);
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  // Logs an error naming this screen when an argument of a button is unusable.
  void badArgument(std::string_view operation, std::string_view argument, std::string_view why);
};

}  // namespace game
