/*
 * Counts a level's limit down by frame time and keeps the clock text in step with it. start()
 * picks the limit, update() subtracts from it, and isTimeOver latches so that the countdown opens
 * the times-up panel once. isTimeOver and isGamePaused are static and shared by every instance, so
 * start() has to clear them for each level. Pasue() holds the clock in two ways, through
 * isGamePaused and through a time scale of 0.
 */
#include "game/flow/time_controller.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/common/scene_contract.h"
#include "game/common/scene_objects.h"
#include "game/flow/game_dialogs.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

int TimeController::buildIndex() const {
  // -1 stands for an object without a scene; both callers test for index >= 0 before they use it
  // on the list.
  const platform::Scene* s = gameObject().scene();
  return s ? s->buildIndex() : -1;
}

void TimeController::awake() {
  const int index = buildIndex();
  SceneContract(*this)
      .require("timeTM", static_cast<bool>(timeTM))
      .require("timeToCompleteLevels[" + std::to_string(index) + "] (the limit of this scene's build index)",
               index >= 0 && static_cast<size_t>(index) < timeToCompleteLevels.size());
}

void TimeController::start() {
  if (auto* source = getComponent<platform::AudioSource>()) source->loop = true;
  const int index = buildIndex();
  // An index outside the list keeps the value the field already has. With the 13 default entries
  // that is so from build index 13 up.
  if (index >= 0 && static_cast<size_t>(index) < timeToCompleteLevels.size())
    timeToCompleteLevel = static_cast<float>(timeToCompleteLevels[static_cast<size_t>(index)]);
  isTimeOver = false;
  isGamePaused = false;
}

void TimeController::update() {
  float& t = timeToCompleteLevel;
  // Minutes and seconds are taken before the subtraction, so the text shows the time at the start
  // of the frame: 125.7 gives 2 and 5, shown as 02:05.
  const int minutes = static_cast<int>(std::trunc(std::fabs(t / 60.0f)));
  const int seconds = static_cast<int>(std::trunc(t)) % 60;
  // The subtraction stops once t is below 0, which is the state the next test waits for; at
  // exactly 0 one more frame is still taken off.
  if (t >= 0 && !*isGamePaused) t -= static_cast<float>(world().time().deltaTime());
  if (t < 0 && !*isTimeOver) {
    if (auto* dialogs = componentOnTagged<GameDialogs>(world(), "MainCamera")) dialogs->Dia_TimesUp();
    // Set even when no GameDialogs was found, so the search is not repeated in later frames.
    isTimeOver = true;
  }
  // The shown values start at -1, which no computed time equals, so the first update writes the
  // text.
  if (timeTM && (minutes != shownMinutes_ || seconds != shownSeconds_)) {
    // "0" + minutes, ":", seconds with a leading zero up to 9: 05:00, 00:09, 050:00.
    char text[32];
    std::snprintf(text, sizeof text, seconds <= 9 ? "0%d:0%d" : "0%d:%d", minutes, seconds);
    timeTM->text = text;
    shownMinutes_ = minutes;
    shownSeconds_ = seconds;
  }
}

void TimeController::Pasue() {
  if (auto* dialogs = getComponent<GameDialogs>()) dialogs->Dia_Paused(true);
  isGamePaused = true;
  setShown(buttonPaused, false);
  setShown(GameControls, false);
  if (platform::GameObject* camera = world().find("Main Camera"))
    if (auto* dialogs = camera->getComponent<GameDialogs>()) dialogs->ClearUI();
  setShown(zoomSprite, false);
  world().time().setTimeScale(0);
}

// A way to the times-up panel apart from the countdown: it neither reads nor sets isTimeOver.
platform::Routine TimeController::Delay(float t) {
  co_await platform::seconds(t);
  if (auto* dialogs = componentOnTagged<GameDialogs>(world(), "MainCamera")) dialogs->Dia_TimesUp();
}

}  // namespace game

using game::TimeController;
REGISTER_COMPONENT(TimeController, platform::Component) {
  t.field("timeTM", &TimeController::timeTM)
      .field("buttonPaused", &TimeController::buttonPaused)
      .field("GameControls", &TimeController::GameControls)
      .field("zoomSprite", &TimeController::zoomSprite)
      .field("timeToCompleteLevels", &TimeController::timeToCompleteLevels)
      .field("timeToCompleteLevel", &TimeController::timeToCompleteLevel)
      .operation("Pasue", &TimeController::Pasue)
      .routine("Delay", &TimeController::Delay);
}
