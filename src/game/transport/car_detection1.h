#pragma once
// The truck's parking destination on the transporter levels 5, 10 and 15: the loaded truck held
// inside fills the bar, stops, and the success panel follows 15 s later. The parked sound plays
// once each time the bar fills, not on every step the truck then stays.
#include "game/transport/parking_bar.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class AudioSource;
}

namespace game {

class CarDetection1 : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef Background, Foreground, cambutton;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipRef carParkedAudio;
  int reachCount = 0;
  bool loopcheck = true;

  CarDetection1();
  void awake() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerStay(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;
  platform::Routine IncrementDelay();
  float fill() const { return bar_.fill(); }

 private:
  static bool isTruck(const platform::Collider& other);
  ParkingBar bar_;
  bool parkedSoundPlayed_ = false;  // since the bar last filled
};

}  // namespace game
