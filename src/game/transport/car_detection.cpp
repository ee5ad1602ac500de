/*
 * Decides when a vehicle is parked in this trigger and plays the level's ending. Entering shows a
 * progress bar, staying makes it grow, and leaving resets it. Once it is full, levels 1 to 4 start
 * a timed story routine and level 5 reports success directly. Each story hides the driving view
 * through storyStart, wakes doors and walkers between waits, and finishes through storyEnd, which
 * also switches this object off.
 */
#include "game/transport/car_detection.h"

#include "game/common/story_steps.h"
#include "game/transport/carcontrol.h"
#include "game/transport/mission_dialogs.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace game {

using platform::GameObject;

// The bar gets the addresses of the two fields, since they are not filled yet when the constructor
// runs.
CarDetection::CarDetection() {
  bar_.background = &Background;
  bar_.foreground = &Foreground;
}

void CarDetection::awake() {
  loopcheck = true;
  camcheck = false;
}

// Wider than canComplete: an untagged CityBus or TruckBody clone fills the bar but doesn't finish
// the level.
bool CarDetection::counts(const platform::Collider& other) {
  const std::string& n = other.name();
  return n == "parkcol(Clone)" || n == "CityBus(Clone)" || n == "TruckBody(Clone)" || other.compareTag("Player");
}

bool CarDetection::canComplete(const platform::Collider& other) {
  return other.name() == "parkcol(Clone)" || other.compareTag("Player");
}

void CarDetection::showResetButton(bool shown) {
  if (Carcontrol* level = Carcontrol::instance) setShown(level->resetbtn, shown);
}

void CarDetection::onTriggerEnter(platform::Collider& other) {
  const std::string line = "Parked" + other.name();
  log(line);
  if (!counts(other)) return;
  log(line);
  bar_.show(true);
  bar_.reset();
  setShown(pause, false);
  showResetButton(false);
}

void CarDetection::onTriggerStay(platform::Collider& other) {
  if (!counts(other)) return;
  // Nothing below runs until grow returns true, so leaving the trigger early costs all the
  // progress.
  if (!bar_.grow()) return;
  bar_.show(false);
  const int level = world().prefs().getInt("CurrentLevel");
  if (level < 1 || level > 15 || !loopcheck) return;
  log("complete");
  if (!canComplete(other)) return;
  log("complete1");
  switch (level) {
    case 1: startRoutine("SceneWait"); break;
    case 2: startRoutine("SceneWait1"); break;
    case 3: startRoutine("SceneWait2"); break;
    case 4: startRoutine("SceneWait3"); break;
    case 5: success(); break;
    default: return;
  }
  // The vehicle is still inside the trigger, so without this a later step could start the ending a
  // second time.
  loopcheck = false;
}

// Undoes what entering did: the bar goes away, and the reset and pause buttons return.
void CarDetection::onTriggerExit(platform::Collider& other) {
  if (!counts(other)) return;
  bar_.reset();
  bar_.show(false);
  showResetButton(true);
  setShown(pause, true);
}

void CarDetection::success() { callMissionDialogs(world(), "Dia_Success"); }
// Passes the "Camera" tag because storyStart has switched the main camera off by the time a story
// ends.
void CarDetection::success1() { callMissionDialogs(world(), "Dia_Success", "Camera"); }

// The main camera comes either from its tag or from GM_OBJ's own reference. Without GM_OBJ the
// second way finds none, and the steps that need it are skipped while the story still starts.
void CarDetection::storyStart(int vehicle, bool cameraByTag) {
  enableComponent(sound_obj.get(), "AudioSource");
  Carcontrol* setup = GM_OBJ.get();
  if (setup) {
    setShown(setup->RCCCanvas, false);
    setShown(setup->Minimap, false);
  }
  setShown(UI_canvas, false);
  GameObject* mainCamera =
      cameraByTag ? world().findWithTag("MainCamera") : (setup ? setup->MainCamera.get() : nullptr);
  if (mainCamera) mainCamera->setActive(false);
  if (setup) setShownAt(setup->cars, vehicle, false);
  setShown(EndStory, true);
}

// The UI returns before the success dialog is called. Deactivating this object comes last, as it
// is the one running the story.
void CarDetection::storyEnd() {
  setShown(UI_canvas, true);
  camcheck = true;
  success1();
  gameObject().setActive(false);
}

// Runs 44 seconds in all: 5 to the prison doors, 4 to the walkers and the moving camera, 30 of
// walking, then 5 after the last doors open.
platform::Routine CarDetection::SceneWait() {
  storyStart(0, false);
  log("chal raha1");
  Carcontrol* setup = GM_OBJ.get();
  for (int i : {0, 1})
    if (GameObject* g = fieldEntry(setup, "Sol_col", i)) g->setActive(true);
  co_await platform::seconds(5);
  // GM_OBJ is read again after each wait, because the object may have gone while the routine
  // slept.
  if ((setup = GM_OBJ.get())) {
    enableAnimator(entry(setup->PrisonDoor, 0));
    enableAnimator(entry(setup->PrisonDoor, 1));
    enableComponent(entry(setup->PrisonDoor, 1), "AudioSource");
  }
  co_await platform::seconds(4);
  setup = GM_OBJ.get();
  for (int i : {2, 3})
    if (GameObject* g = fieldEntry(setup, "Sol_dummy", i)) g->setActive(false);
  if (GameObject* storyCamera = world().findWithTag("Camera")) {
    enableComponent(storyCamera, "WaypointPathFollower");
    enableComponent(storyCamera, "tempo");
  }
  if (setup) {
    for (int i = 0; i < 4; ++i) startWalking(entry(setup->Prisoners1, i));
    startWalking(fieldEntry(setup, "Sol", 0));
    startWalking(fieldEntry(setup, "Sol", 1));
  }
  co_await platform::seconds(30);
  log("chal raha2");
  if ((setup = GM_OBJ.get())) {
    enableAnimator(entry(setup->Doors, 0));
    enableAnimator(entry(setup->Doors, 1));
  }
  co_await platform::seconds(5);
  storyEnd();
}

// Lasts 46 seconds, in waits of 3, 5, 3 and 35. The last walker sets off 3 seconds after the
// others.
platform::Routine CarDetection::SceneWait1() {
  storyStart(1, true);
  co_await platform::seconds(3);
  Carcontrol* setup = GM_OBJ.get();
  if (setup) {
    enableAnimator(entry(setup->Doors, 2));
    enableAnimator(entry(setup->Doors, 3));
  }
  co_await platform::seconds(5);
  enableComponent(StoryCam.get(), "WaypointPathFollower");
  if ((setup = GM_OBJ.get())) {
    for (int i = 0; i < 4; ++i) startWalking(entry(setup->Prisoners2, i));
    startWalking(fieldEntry(setup, "Sol", 3));
  }
  co_await platform::seconds(3);
  startWalking(fieldEntry(GM_OBJ.get(), "Sol", 2));
  co_await platform::seconds(35);
  storyEnd();
}

// Lasts 42 seconds. storyStart leaves the reset button alone, so it is hidden here, in case the
// vehicle's exit brought it back.
platform::Routine CarDetection::SceneWait2() {
  storyStart(2, false);
  showResetButton(false);
  log("chal raha1");
  co_await platform::seconds(2);
  startWalking(fieldEntry(GM_OBJ.get(), "Sol", 4));
  startWalking(fieldEntry(GM_OBJ.get(), "Sol", 5));
  co_await platform::seconds(30);
  log("chal raha2");
  co_await platform::seconds(10);
  storyEnd();
}

// The shortest story, 22 seconds: the "tempo" component is switched off after 18, and a door opens
// for the last 4.
platform::Routine CarDetection::SceneWait3() {
  log("asd");
  storyStart(3, false);
  co_await platform::seconds(3);
  log("chal raha1");
  log("chal raha2");
  co_await platform::seconds(15);
  enableComponent(world().findWithTag("Camera"), "tempo", false);
  if (Carcontrol* setup = GM_OBJ.get()) enableAnimator(entry(setup->Doors, 10));
  co_await platform::seconds(4);
  storyEnd();
}

}  // namespace game

using game::CarDetection;
// The four routine names are the strings onTriggerStay passes to startRoutine, so both must change
// together.
REGISTER_COMPONENT(CarDetection, platform::Component) {
  t.field("Background", &CarDetection::Background)
      .field("Foreground", &CarDetection::Foreground)
      .field("EndStory", &CarDetection::EndStory)
      .field("StoryCam", &CarDetection::StoryCam)
      .field("carParkedAudio", &CarDetection::carParkedAudio)
      .field("GM_OBJ", &CarDetection::GM_OBJ)
      .field("UI_canvas", &CarDetection::UI_canvas)
      .field("pause", &CarDetection::pause)
      .field("sound_obj", &CarDetection::sound_obj)
      .field("reachCount", &CarDetection::reachCount)
      .field("loopcheck", &CarDetection::loopcheck)
      .field("camcheck", &CarDetection::camcheck)
      .operation("success", &CarDetection::success)
      .operation("success1", &CarDetection::success1)
      .routine("SceneWait", &CarDetection::SceneWait)
      .routine("SceneWait1", &CarDetection::SceneWait1)
      .routine("SceneWait2", &CarDetection::SceneWait2)
      .routine("SceneWait3", &CarDetection::SceneWait3);
}
