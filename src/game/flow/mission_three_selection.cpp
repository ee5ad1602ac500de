/*
 * Supplies the third mission screen's table to the base class. The six buttons share one scene, so
 * the index carries the choice: the first button stores 10 and the fourth stores 13.
 */
#include "game/flow/mission_three_selection.h"

#include "platform/core/type_registry.h"

namespace game {

const MissionScreen::Design& MissionThreeSelection::design() const {
  static const Design d{"Open Truck1 Level: ",
                        "Tank3",
                        5,
                        {{10, "The City 3"},
                         {11, "The City 3"},
                         {12, "The City 3"},
                         {13, "The City 3"},
                         {14, "The City 3"},
                         {15, "The City 3"}}};
  return d;
}

}  // namespace game

using game::MissionThreeSelection;
REGISTER_COMPONENT(MissionThreeSelection, game::MissionScreen) {}
