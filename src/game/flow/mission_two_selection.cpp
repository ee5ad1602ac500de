/*
 * Supplies the second mission screen's table to the base class. The buttons share one scene, so
 * the index carries the choice: the first button stores 5 and the third stores 7.
 */
#include "game/flow/mission_two_selection.h"

#include "platform/core/type_registry.h"

namespace game {

const MissionScreen::Design& MissionTwoSelection::design() const {
  static const Design d{"Open Truck2 Level: ",
                        "Tank2",
                        5,
                        {{5, "The City 2"},
                         {6, "The City 2"},
                         {7, "The City 2"},
                         {8, "The City 2"},
                         {9, "The City 2"},
                         {5, "The City 2"}}};
  return d;
}

}  // namespace game

using game::MissionTwoSelection;
REGISTER_COMPONENT(MissionTwoSelection, game::MissionScreen) {}
