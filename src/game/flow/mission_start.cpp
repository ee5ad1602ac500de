/*
 * Starts the level clock, then shows the controls; each step is skipped on its own when its
 * component is not found.
 */
#include "game/flow/mission_start.h"

#include "game/common/scene_objects.h"
#include "game/flow/game_dialogs.h"
#include "game/flow/time_controller.h"

namespace game {

void startLevelTimerAndControls(platform::World& world) {
  if (auto* timer = componentOnTagged<TimeController>(world, "MainCamera")) timer->setEnabled(true);
  if (auto* dialogs = componentOnTagged<GameDialogs>(world, "MainCamera")) dialogs->ShowUI();
}

}  // namespace game
