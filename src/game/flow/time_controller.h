#pragma once
// The level timer: counts the level's time limit down once the mission has started, shows it as
// minutes and seconds and opens the times-up panel when it runs out.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/run_static.h"
#include "platform/ui/text.h"

namespace game {

class TimeController : public platform::Component {
 public:
  platform::Ref<platform::Text> timeTM;
  platform::Ref<platform::GameObject> buttonPaused, GameControls, zoomSprite;
  // Seconds allowed, by the scene's build index.
  std::vector<int> timeToCompleteLevels{3000, 300, 300, 300, 400, 300, 300, 300, 300, 300, 200, 200, 20};
  float timeToCompleteLevel = 0;  // seconds left

  static inline platform::RunStatic<bool> isTimeOver{false};
  static inline platform::RunStatic<bool> isGamePaused{false};

  void awake() override;
  void start() override;
  void update() override;

  void Pasue();
  platform::Routine Delay(float t);

 private:
  int buildIndex() const;
  int shownMinutes_ = -1;
  int shownSeconds_ = -1;
};

}  // namespace game
