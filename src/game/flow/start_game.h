#pragma once
// The mission intro of the level scenes: a camera tour through the follow camera, the mission
// dialog with the objective of "CurrentLevel", and the start button that hands over to the
// level set-up.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"

namespace game {

class SmoothFollow;

class Start_game : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef dialogmission, animationstopbt, animbt, cam, cam1, cam2, cam3, cam4;
  platform::AudioClipRef metalsound, enginesound;
  platform::Ref<platform::AudioSource> audio;
  platform::Ref<platform::Text> statementtxt;

  void start() override;

  void stopstartanim();
  void startmission();
  void hideanimbt();

  platform::Routine displayfirstcam();
  platform::Routine displaysecondcam();
  platform::Routine displaythirdcam();
  platform::Routine displayfourthcam();
  platform::Routine displayfirst();

  // The objective of a level, or null when it has none.
  static const char* objective(int level);

 private:
  SmoothFollow* followCamera() const;
  void shot(const ObjectRef& target, float distance, float height);
  void playMetal();
};

}  // namespace game
