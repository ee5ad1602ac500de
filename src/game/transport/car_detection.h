#pragma once
// The destination of levels 1 to 5: the player's vehicle held inside fills the bar, then the
// level's closing story plays (prisoners led into the camp, doors opening) and the story
// camera's dialogs show the success panel.
#include "game/transport/parking_bar.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace game {

class Carcontrol;

class CarDetection : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef Background, Foreground, EndStory, StoryCam, UI_canvas, pause, sound_obj;
  platform::AudioClipRef carParkedAudio;
  platform::Ref<Carcontrol> GM_OBJ;
  int reachCount = 0;
  bool loopcheck = true;
  bool camcheck = false;

  CarDetection();
  void awake() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerStay(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;
  void success();
  void success1();
  platform::Routine SceneWait();
  platform::Routine SceneWait1();
  platform::Routine SceneWait2();
  platform::Routine SceneWait3();
  float fill() const { return bar_.fill(); }

 private:
  static bool counts(const platform::Collider& other);
  static bool canComplete(const platform::Collider& other);
  void storyStart(int vehicle, bool cameraByTag);
  void storyEnd();
  void showResetButton(bool shown);
  ParkingBar bar_;
};

}  // namespace game
