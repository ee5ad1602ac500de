#pragma once
// The mission intro of the city scenes: the objective chosen by the mission of the mission
// screens, and the start button that starts the level timer and shows the controls.
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/run_static.h"
#include "platform/ui/text.h"

namespace game {

class startmission : public platform::Component {
 public:
  platform::Ref<platform::GameObject> missionDialoge;
  platform::Ref<platform::Text> statementtxt;
  platform::Ref<platform::AudioSource> btnsound;
  platform::Ref<platform::GameObject> maincam;
  int counter = 0;
  bool ad = false;

  // A dialog is open: the Back key must not pause.
  static inline platform::RunStatic<bool> again{true};
  static inline platform::RunStatic<bool> isMissionStarted{false};

  void start() override;
  void StartMission();
  platform::Routine missionstart();
  platform::Routine mission();

  // The objective of a mission, or null when it has none.
  static const char* objective(int levelIndex);
};

}  // namespace game
