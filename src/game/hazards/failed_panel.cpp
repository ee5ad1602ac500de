/*
 * Looks up the dialogs through the camera tag at each call and hands over to Dia_Failed; a missing
 * camera or dialogs component is logged and nothing opens.
 */
#include "game/hazards/failed_panel.h"

#include "game/flow/game_dialogs.h"
#include "platform/core/world.h"

namespace game {

void openFailedPanel(platform::World& world) {
  platform::GameObject* camera = world.findWithTag("MainCamera");
  GameDialogs* dialogs = camera ? camera->getComponent<GameDialogs>() : nullptr;
  if (!dialogs) {
    world.log().error("No GameDialogs on the object tagged MainCamera: the failed panel cannot open");
    return;
  }
  dialogs->Dia_Failed();
}

}  // namespace game
