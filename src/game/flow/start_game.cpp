/*
 * Runs the mission intro of a level scene. The camera steps are routines that chain by starting
 * the next one, and stopstartanim ends them by opening the mission dialog with its objective. The
 * dialog's button then leads to startmission, which shows the level, starts the clock and
 * controls, and hands over to Carcontrol. The follow camera is shared by all steps and is switched
 * off while the dialog is up.
 */
#include "game/flow/start_game.h"

#include <string>

#include "game/common/scene_contract.h"
#include "game/common/scene_objects.h"
#include "game/flow/game_dialogs.h"
#include "game/flow/level_sets.h"
#include "game/flow/mission_start.h"
#include "game/flow/startmission.h"
#include "game/transport/carcontrol.h"
#include "game/transport/smooth_follow.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

// Levels count from 1, so level 4 reads kTexts[3]. Level 0, which is what a missing key reads as,
// and level 12 both give null. The array size and the bound in the return must change together.
const char* Start_game::objective(int level) {
  static const char* const kTexts[11] = {
      "Follow the map and get to other Base camp, you have to Transport prisoners",
      "We gotta Transport the prisoners. Do reach in time!. Be safe on your way",
      "Its time to Take off, so keep it safe upon the flight!!!",
      "Its time to Take off try to park car safely in Jet. You have to Transport cars in time!",
      "Try driving safe & secure as there is rush of traffic on the way!!! Reach parking area in time!",
      "We gotta catch the culprits. So Transport cars to the Police station safely & in time!!!",
      "We gotta catch the culprits. So Transport cars to the Police station safely & in time!",
      "Welldone! Now the parking will be quite tough so park the car safely.",
      "Drive safely becuase there is rush of traffic on the way and reach in the parking plaza safely..!",
      "We have lot of work in office and need to reach on time in office, So park the car fast and safely.",
      "Good work! Now it will be quite tough to park the car, So becarful..!!!",
  };
  return level >= 1 && level <= 11 ? kTexts[level - 1] : nullptr;
}

// Looked up again on each call and not cached; the result can be null, so callers test it before
// use.
SmoothFollow* Start_game::followCamera() const { return componentOnTagged<SmoothFollow>(world(), "MainCamera"); }

void Start_game::start() {
  SceneContract contract(*this);
  contract.require("dialogmission", static_cast<bool>(dialogmission))
      .require("statementtxt", static_cast<bool>(statementtxt))
      .requireOnTagged("MainCamera", "SmoothFollow")
      .requireOnTagged("MainCamera", "GameDialogs")
      .requireOnTagged("MainCamera", "TimeController")
      .requireOnTagged("MainCamera", "Carcontrol");
  if (SmoothFollow* follow = followCamera()) follow->setEnabled(true);
  startRoutine("displayfirstcam");
  // Follows straight after the tour's first step is started, and stops that routine, so the dialog
  // is already open when start() returns.
  stopstartanim();
}

void Start_game::shot(const ObjectRef& target, float distance, float height) {
  if (SmoothFollow* follow = followCamera()) follow->CameraSwitch(target.get(), distance, height);
}

void Start_game::playMetal() {
  if (audio && metalsound) audio->playOneShot(metalsound);
}

void Start_game::stopstartanim() {
  // Must come first: a camera step still waiting would otherwise wake later, move the camera and
  // open the dialog again. A call from displaysecondcam is harmless to that routine, as it has
  // nothing left to do.
  stopAllRoutines();
  // A level without an objective keeps whatever text the label already has.
  if (const char* text = objective(world().prefs().getInt("CurrentLevel")); text && statementtxt)
    statementtxt->text = text;
  setShown(dialogmission, true);
  if (SmoothFollow* follow = followCamera()) follow->setEnabled(false);
  setShown(animationstopbt, false);
}

// Inside this class the name startmission means this method, which is why the class of the same
// name is written with its full ::game:: path below.
void Start_game::startmission() {
  setShown(dialogmission, false);
  // The levels beyond the set-up controller's (their time limit is read when the timer starts).
  if (auto* sets = world().findObjectOfType<LevelSets>()) sets->showLevel();
  startLevelTimerAndControls(world());
  // The mission dialog is closed: from here the Back key pauses, as in the city scenes once
  // their mission has started (without this it paused only after a first pause and resume).
  ::game::startmission::again = false;
  // Comes last, when the level is visible and the clock is running. Without a Carcontrol on the
  // camera the mission still starts, only without this set-up.
  if (auto* levels = componentOnTagged<Carcontrol>(world(), "MainCamera")) {
    levels->onstartcarcontrol();
    log("Level" + std::to_string(world().prefs().getInt("CurrentLevel")));
    levels->onupdatecarcontrol();
  }
}

void Start_game::hideanimbt() { setShown(animbt, false); }

// First step of the long tour: 13 seconds here and 10 in displaysecondcam, so an uninterrupted run
// opens the dialog after about 23 seconds.
platform::Routine Start_game::displayfirstcam() {
  shot(cam, 10, 5);
  co_await platform::seconds(13);
  startRoutine("displaysecondcam");
}

platform::Routine Start_game::displaysecondcam() {
  shot(cam1, 10, 5);
  co_await platform::seconds(10);
  stopstartanim();
}

// First step of the short tour: two shots of 2 seconds each, closer and lower than the long
// tour's, with the metal sound at each cut.
platform::Routine Start_game::displaythirdcam() {
  playMetal();
  shot(cam2, 9.51f, 2.87f);
  co_await platform::seconds(2);
  startRoutine("displayfourthcam");
}

platform::Routine Start_game::displayfourthcam() {
  playMetal();
  shot(cam3, 9.51f, 2.87f);
  co_await platform::seconds(2);
  // Ends as stopstartanim does, with the dialog shown, the button hidden and the camera off, but
  // it leaves the objective text untouched.
  setShown(dialogmission, true);
  setShown(animationstopbt, false);
  if (SmoothFollow* follow = followCamera()) follow->setEnabled(false);
  playMetal();
}

platform::Routine Start_game::displayfirst() {
  co_await platform::seconds(15);
  if (audio) {
    audio->stop();
    audio->clip = nullptr;
    audio->loop = false;
  }
  // The target comes from the follow camera itself and not from this component's cam fields, so
  // shot() is bypassed.
  if (SmoothFollow* follow = followCamera()) follow->CameraSwitch(follow->truck_cam3.get(), 25.23f, 15);
  setShown(animbt, true);
}

}  // namespace game

using game::Start_game;
// The routine names registered here are the strings passed to startRoutine above; rename both
// together.
REGISTER_COMPONENT(Start_game, platform::Component) {
  t.field("dialogmission", &Start_game::dialogmission)
      .field("animationstopbt", &Start_game::animationstopbt)
      .field("animbt", &Start_game::animbt)
      .field("cam", &Start_game::cam)
      .field("cam1", &Start_game::cam1)
      .field("cam2", &Start_game::cam2)
      .field("cam3", &Start_game::cam3)
      .field("cam4", &Start_game::cam4)
      .field("metalsound", &Start_game::metalsound)
      .field("enginesound", &Start_game::enginesound)
      .field("audio", &Start_game::audio)
      .field("statementtxt", &Start_game::statementtxt)
      .operation("stopstartanim", &Start_game::stopstartanim)
      .operation("startmission", &Start_game::startmission)
      .operation("hideanimbt", &Start_game::hideanimbt)
      .routine("displayfirstcam", &Start_game::displayfirstcam)
      .routine("displaysecondcam", &Start_game::displaysecondcam)
      .routine("displaythirdcam", &Start_game::displaythirdcam)
      .routine("displayfourthcam", &Start_game::displayfourthcam)
      .routine("displayfirst", &Start_game::displayfirst);
}
