/*
 * Runs the intro of a city mission. missionstart fills in the objective and opens the dialog, and
 * StartMission, its button, closes it and starts the clock and controls. The mission routine
 * starts the clock alone and lets the Back key pause again.
 */
#include "game/flow/startmission.h"

#include "game/common/scene_contract.h"
#include "game/common/scene_objects.h"
#include "game/flow/global_scripts.h"
#include "game/flow/mission_start.h"
#include "game/flow/time_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

// Takes the index the mission screens store: 7, from the second screen's third button, gives the
// driving text. An index without a case gives null, and the caller then keeps the label's current
// text.
const char* startmission::objective(int levelIndex) {
  switch (levelIndex) {
    case 0: return "Plant the bomb on tank";
    case 1: return "Park Two Cars on Truck";
    case 2:
    case 7:
    case 12: return "Follow Arrow, Drive Truck to Destination";
    case 3:
    case 4: return "Park Two Cars on Parking Destination";
    case 5:
    case 6: return "Park Two Jeep on Truck";
    case 8:
    case 9: return "Park Two Jeep on Parking Destination";
    case 10:
    case 11: return "Park Two Limo on Truck";
    case 13:
    case 14: return "Park Two Limo on Parking Destination";
    default: return nullptr;
  }
}

void startmission::start() {
  SceneContract(*this)
      .require("missionDialoge", static_cast<bool>(missionDialoge))
      .requireOnTagged("MainCamera", "GameDialogs")
      .requireOnTagged("MainCamera", "TimeController");
  // The flag belongs to the run and not to this object, so a true left by an earlier mission would
  // carry over without this reset.
  isMissionStarted = false;
  ad = false;
}

void startmission::StartMission() {
  playOnce(btnsound);
  isMissionStarted = true;
  setShown(missionDialoge, false);
  startLevelTimerAndControls(world());
}

platform::Routine startmission::missionstart() {
  // Written before the wait, so the text is in place when the dialog appears 2.5 seconds later.
  if (const char* text = objective(GlobalScripts::CurrLevelIndex); text && statementtxt) statementtxt->text = text;
  co_await platform::seconds(2.5);
  setShown(missionDialoge, true);
}

platform::Routine startmission::mission() {
  co_await platform::nextFrame();
  if (auto* timer = componentOnTagged<TimeController>(world(), "MainCamera")) timer->setEnabled(true);
  // Cleared after the one-frame wait, so this routine does not release the Back key in the frame
  // that started it.
  again = false;
}

}  // namespace game

using game::startmission;
REGISTER_COMPONENT(startmission, platform::Component) {
  t.field("missionDialoge", &startmission::missionDialoge)
      .field("statementtxt", &startmission::statementtxt)
      .field("btnsound", &startmission::btnsound)
      .field("maincam", &startmission::maincam)
      .field("counter", &startmission::counter)
      .field("ad", &startmission::ad)
      .operation("StartMission", &startmission::StartMission)
      .routine("missionstart", &startmission::missionstart)
      .routine("mission", &startmission::mission);
}
