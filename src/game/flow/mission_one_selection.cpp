/*
 * Supplies the first mission screen's table; the base class does the reading, clamping and button
 * handling with it.
 */
#include "game/flow/mission_one_selection.h"

#include <string>

#include "game/common/scene_objects.h"
#include "platform/core/type_registry.h"

namespace game {

// Buttons 2 to 5 load the same scene, so the stored index alone tells their missions apart. With a
// maximum of 2, a stored Tank1 of 7 becomes 2.
const MissionScreen::Design& MissionOneSelection::design() const {
  static const Design d{"Open Tanks1 Level: ",
                        "Tank1",
                        2,
                        {{MissionButton::kKeep, "LevelSelection"},
                         {MissionButton::kKeep, "LevelSelection 1"},
                         {2, "The City 1"},
                         {3, "The City 1"},
                         {4, "The City 1"},
                         {5, "The City 1"}}};
  return d;
}

void MissionOneSelection::afterClamp() { log("missionvalue" + std::to_string(levelOpen)); }

void MissionOneSelection::ShowAlertMessage(bool status) { setShown(AlertMessage, status); }

}  // namespace game

using game::MissionOneSelection;
REGISTER_COMPONENT(MissionOneSelection, game::MissionScreen) {
  // levelOpen is inherited, so its address has the base's member type; the cast turns it into this
  // class's.
  t.field("MissionsLength", static_cast<int MissionOneSelection::*>(&MissionOneSelection::levelOpen))
      .field("AlertMessage", &MissionOneSelection::AlertMessage)
      .operation("ShowAlertMessage", &MissionOneSelection::ShowAlertMessage);
}
