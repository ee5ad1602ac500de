/*
 * Runs the loading sequence as a chain of steps driven by button calls, parking arrivals and timed
 * routines. Unfolding the trailer leads to onstartcarcontrol, which sets out the first car; each
 * car then makes two arrivals through onupdatecarcontrol, with a lift ride between them. carcount
 * picks the car and liftcount the lift in the parallel object lists, so both must be right before
 * a step shows or aims anything. The routines only wait and switch flags, while update moves the
 * lifts as long as a flag is set. The older forms change single steps through the virtual methods.
 */
#include "game/transport/car_controller.h"

#include <string>

#include "game/common/story_steps.h"
#include "game/common/vehicle_body.h"
#include "game/transport/animation_specific.h"
#include "game/transport/mission_dialogs.h"
#include "game/transport/smooth_follow.h"
#include "game/transport/target_pod.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/packages/chase_camera.h"

namespace game {

using platform::GameObject;

namespace {

SmoothFollow* followCamera(platform::World& world) { return componentOnTagged<SmoothFollow>(world, "MainCamera"); }

// Takes the view as a member pointer, so callers need no null test of their own when the camera
// has no SmoothFollow.
void view(platform::World& world, void (SmoothFollow::*preset)()) {
  if (SmoothFollow* follow = followCamera(world)) (follow->*preset)();
}

GameObject* arrowOf(GameObject* car) { return car ? car->find("Arrow") : nullptr; }

}  // namespace

// The -1 for an object without a scene fails both the bus test and the range test in floorChoice.
int CarController::buildIndex() const {
  platform::Scene* scene = gameObject().scene();
  return scene ? scene->buildIndex() : -1;
}

bool CarController::busCase() const { return carcount >= 6 && carcount <= 8 && buildIndex() == 4; }

bool CarController::truckDriveLevel(int level) const { return level == 5 || level == 10 || level == 15; }

float CarController::calculatedistance(platform::Vector3 a, platform::Vector3 b) const {
  return platform::Vector3::distance(a, b);
}

// A. Level start.
void CarController::readProgress(platform::Prefs& prefs) {
  // The counts are kept per level: level 7 reads "CarCount_Level7" and "LiftCount_Level7".
  // patterncounter has one key for the levels that end with the truck's drive; on other levels it
  // keeps the value the field already has.
  currentLevel = prefs.getInt("CurrentLevel");
  carcount = prefs.getInt("CarCount_Level" + std::to_string(currentLevel));
  liftcount = prefs.getInt("LiftCount_Level" + std::to_string(currentLevel));
  if (truckDriveLevel(currentLevel)) patterncounter = prefs.getInt("patterncounter");
}

void CarController1::readProgress(platform::Prefs&) { carcount = liftcount = patterncounter = 0; }

// With carcount 4 the static copies 0 to 3 are shown, the cars before the current one. Frame 420
// at 24 frames a second is 17.5 seconds into the clip, close to the end of the 18 seconds that
// startanimbt plays.
void CarController::showProgress(int level) {
  if (level < 2 || level > 15) return;
  if (auto* trailer = componentOf<Animation_specific>(Traileranim)) trailer->animplayspecificframe(420, 0);
  for (int i = 0; i < carcount; ++i) setShownAt(dummycartruck, i, true);
}

void CarController::start() {
  platform::Prefs& prefs = world().prefs();
  // Progress comes first because busCase and showProgress below both depend on carcount.
  readProgress(prefs);
  // Counts only the cars parked since this start, unlike carcount and liftcount, which may be
  // resumed.
  parkingcount = 0;
  liftempty = true;
  liftbackcheck = false;
  liftupcheck = false;
  // Everything is hidden before the bus lifts and the resumed cars are shown. In the other order
  // this loop would hide liftBox1 and dummycartruck again.
  for (const ObjectList* list :
       {&cars, &truckparkingpts, &liftBox1, &liftparkpts, &liftobjs, &dummycartruck, &dummycarslift})
    setShownAll(*list, false);
  if (busCase()) {
    setShownAll(liftBox1, true);
    setShownAll(elevator2, true);
    setShownAll(elevator1, false);
  }
  for (const ObjectRef& car : cars)
    if (GameObject* a = arrowOf(car.get())) a->setActive(false);
  showProgress(prefs.getInt("CurrentLevel"));
}

// B. Trailer.
void CarController::startanimbt() {
  setShown(animbt, false);
  if (auto* trailer = componentOf<Animation_specific>(Traileranim)) trailer->animplayspecificframe(0, 18);
  // The player watches the trailer unfold from behind the first car's place, the trailer ahead.
  followCameraOn();
  // The switch to the follow camera has to come before this aim counts for the player, as the
  // chase camera may have been the active one.
  if (SmoothFollow* follow = followCamera(world()))
    follow->CameraSwitch(entry(cars, carcount), unfoldViewDistance, unfoldViewHeight);
  playTrailerSound();
  startRoutine("displayfirst");
}

void CarController::playTrailerSound() { playLoop(traliersound); }

platform::Routine CarController::displayfirst() {
  // The same 18 seconds that startanimbt gives the trailer's clip, so the sound stops and the
  // first car appears when the unfolding ends.
  co_await platform::seconds(18);
  stopSound();
  callMissionDialogs(world(), "ShowUI");
  // The sequence itself runs on the CarController of the main camera.
  CarController* runner = this;
  // The older forms answer false to runsTheSequence and are passed over. If no other component is
  // found, this one runs the sequence itself.
  if (GameObject* cam = world().findWithTag("MainCamera"))
    for (CarController* c : cam->getComponents<CarController>())
      if (c->runsTheSequence()) {
        runner = c;
        break;
      }
  runner->onstartcarcontrol();
}

// C. The first car of the level.
void CarController::onstartcarcontrol() {
  // Sizing the lists to match cars and liftobjs lets the loops below write by index. A null entry
  // keeps its default position and is skipped again when the lifts are put back.
  carResetPositions.assign(cars.size(), {});
  carResetRotation.assign(cars.size(), {});
  liftResetPositions.assign(liftobjs.size(), {});
  // The truck and trailer are kept from moving under physics while cars are driven onto them;
  // loadingFinished releases them on the levels where the truck is driven.
  setVehicleKinematic(Truck.get(), true);
  setVehicleKinematic(Trailer.get(), true);
  setShownAll(liftobjs, true);
  const int liftIndex = firstLift();
  setShownAt(liftbacksidecol, liftIndex, false);
  for (size_t i = 0; i < cars.size(); ++i) {
    GameObject* car = cars[i].get();
    if (!car) continue;
    carResetPositions[i] = car->transform().position();
    carResetRotation[i] = car->transform().eulerAngles();
    if (GameObject* a = arrowOf(car)) a->setActive(false);
  }
  // The start positions must be taken before the first ride, since update and liftsToStart bring
  // the lifts back to them.
  for (size_t i = 0; i < liftobjs.size(); ++i)
    if (GameObject* lift = liftobjs[i].get()) liftResetPositions[i] = lift->transform().position();
  setShownAt(cars, carcount, true);
  setShownAt(liftparkpts, liftIndex, true);
  aimArrow(entry(cars, carcount), entry(liftparkpts, liftIndex));
  carCameraOn(entry(cars, carcount));
}

// D. A parking point reached: first the lift's, then the car's place on the transporter.
void CarController::onupdatecarcontrol() {
  if (pattern == patterncounter) return;
  if (liftempty) {
    liftempty = false;
    carOnLift();
    return;
  }
  liftempty = true;
  carAtItsPlace();
}

void CarController::carOnLift() {
  if (busCase()) {
    setShownAt(liftbacksidecolBus, liftcount, true);
    setShownAt(liftBox1, liftcount, true);
  }
  setShownAt(liftbacksidecol, liftcount, false);
  setFloorButtons(true);
}

// Closes the lift's back side as soon as the car is on it and offers a single floor button, where
// the base form opens that side and shows all five.
void CarController1::carOnLift() {
  setShownAt(liftbacksidecol, liftcount, true);
  setShown(animbt2, true);
}

void CarControllerold::carOnLift() {
  setShownAt(liftbacksidecol, liftcount, true);
  setShown(animbt2, true);
  setShown(animbt3, true);
}

// With fresh counts and pattern 3, the first car gives liftcount 1 and parkingcount 1, so nextCar
// runs. The second sets patterncounter to 3 and loading ends. A run resumed at liftcount 2 reaches
// 3 with its first car, so liftcount returns to 0, patterncounter rises by one and the lifts jump
// back at once.
void CarController::carAtItsPlace() {
  liftcount += 1;
  parkingcount += 1;
  if (parkingcount == 2) patterncounter = 3;
  if (liftcount == 3) {
    liftcount = 0;
    patterncounter += 1;
    liftsToStart();
  }
  if (patterncounter < pattern) nextCar();
  else loadingFinished();
}

// From zero, cars 3, 6 and 9 each complete a round of three lifts and raise patterncounter. With
// pattern 3 the ninth car ends the level. After cars 3 and 6 the lifts first ride down for 20
// seconds, and liftdown calls nextCar; after the others nextCar runs directly.
void CarController1::carAtItsPlace() {
  liftcount += 1;
  if (liftcount == 3) {
    liftcount = 0;
    patterncounter += 1;
    // Makes update lower the lifts; liftdown clears it when the ride is over.
    liftbackcheck = true;
  }
  if (patterncounter == pattern) {
    followCameraOn();
    callMissionDialogs(world(), "Dia_Success");
  } else if (liftbackcheck) {
    followCameraOn();
    view(world(), &SmoothFollow::Truck_Cam_rotation3);
    aimFollowCamera(entry(liftobjs, liftcount));
    playLoop(liftsound);
    startRoutine(liftdown(20), "liftdown");
  } else {
    nextCar();
  }
}

// E. The delivered car becomes its static copy; the next one goes to the next lift.
void CarController::nextCar() {
  setShownAt(cars, carcount, false);
  setShownAt(truckparkingpts, carcount, false);
  setShownAt(dummycartruck, carcount, true);
  carcount += 1;
  if (busCase()) setShownAt(liftBox1, liftcount, true);
  setShownAt(cars, carcount, true);
  setShownAt(liftparkpts, liftcount, true);
  aimArrow(entry(cars, carcount), entry(liftparkpts, liftcount));
  carCameraOn(entry(cars, carcount));
  // Opens the back side for the car to drive on and shuts the front until the lift arrives.
  setShownAt(liftbacksidecol, liftcount, false);
  setShownAt(liftfrontsidecol, liftcount, true);
}

// F. Floor buttons.
void CarController::liftupanim() { floorChoice(liftdestpts, 20, false, false); }
// The last argument ties this form's ride to build index 2. Its other floor buttons pass different
// lists, which its floorAccepted turns down.
void CarController1::liftupanim() { floorChoice(liftdestpts, 20, false, true); }
void CarControllerold::liftupanim() { floorChoice(liftPointsOnButtonClick, 20, false, false); }
// The time must cover the lift's travel at the 1.2 units a second set in update: 15 seconds allow
// 18 units, 16 allow 19.2 and 20 allow 24.
void CarController::liftupanim2ndfloor() { floorChoice(liftPoints2ndfloor, 15, true, false); }
void CarController::liftupanim3rdfloor() { floorChoice(liftPoints3rdfloor, 15, true, false); }
void CarController::liftupanim4rthfloor() { floorChoice(liftPoints4thfloor, 16, true, false); }
void CarController::liftupanim5thfloor() { floorChoice(liftPoints5thfloor, 15, true, false); }
void CarController::liftupanim6thdfloor() { floorChoice(liftPoints6thdfloor, 20, true, false); }

void CarController::setFloorButtons(bool shown) {
  for (const ObjectRef* b : {&animbt2, &animbt3, &animbt4, &animbt5, &animbt6}) setShown(*b, shown);
}

void CarController::floorChoice(const ObjectList& points, float T, bool hideAllButtons, bool requireIndex2) {
  // The list is judged by its address, not its contents: CarController1 accepts only liftdestpts
  // itself.
  if (!floorAccepted(points)) return;
  floorButtonsWhileLifting(hideAllButtons);
  playLoop(liftsound);
  followCameraOn();
  view(world(), &SmoothFollow::Truck_Cam_rotation3);
  // The lift ride's view follows the lift that carries the car, wherever it stands.
  aimFollowCamera(entry(liftobjs, liftcount));
  const int index = buildIndex();
  // Outside the accepted scenes no destination is set and no ride starts. CarController1 needs
  // build index 2 exactly, the others take 2 to 40.
  if (requireIndex2 ? index != 2 : (index < 2 || index > 40)) return;
  // Destination and lift are both set before liftupcheck, so update has the pair for this ride
  // from its first step.
  liftbox = entry(liftobjs, liftcount);
  liftdest = entry(points, liftcount);
  liftupcheck = true;
  startRoutine(liftstart(T), "liftstart");
}

void CarController::floorButtonsWhileLifting(bool hideAllButtons) {
  if (hideAllButtons) setFloorButtons(false);
  else setShown(animbt2, false);
}

// Ignores the flag, because this form's two buttons stay on screen during the ride.
void CarControllerold::floorButtonsWhileLifting(bool) {
  setShown(animbt2, true);
  setShown(animbt3, true);
}

// Waits out the ride, then either asks for another floor or hands the car over to the deck. The
// wait is by time alone, not by the lift's position.
platform::Routine CarController::liftstart(float T) {
  co_await platform::seconds(T);
  if (checksTheFloor()) {
    // The chosen point is compared with the lift's point in liftdestpts, not by floor number.
    // Points 0.4 units apart count as the same floor, points exactly 1 apart do not, and a missing
    // point counts as a wrong floor.
    GameObject* chosen = liftdest.get();
    GameObject* right = entry(liftdestpts, liftcount);
    const bool rightFloor =
        chosen && right && calculatedistance(chosen->transform().position(), right->transform().position()) < 1;
    if (!rightFloor) {
      // Not a failure: the buttons come back with the message, the lift goes on to that floor.
      setFloorButtons(true);
      callMissionDialogs(world(), "Dia_lift_message");
      co_return;
    }
  }
  log("aplicationnnnnn");
  setFloorButtons(false);
  stopSound();
  // Stops update from moving the lift before the car is placed and the sides are switched.
  liftupcheck = false;
  putCarOnDeck();
  liftArrived();
}

void CarController::closeLiftBehindCar() {
  setShownAt(liftbacksidecol, liftcount, true);
  setShownAt(liftfrontsidecol, liftcount, false);
}

// Opens the front so the car can drive off. Behind it the back side is closed, except in the bus
// case, where liftbacksidecolBus and liftBox1 take its place.
void CarController::liftArrived() {
  setShownAt(liftfrontsidecol, liftcount, false);
  if (busCase()) {
    setShownAt(liftbacksidecolBus, liftcount, true);
    setShownAt(liftBox1, liftcount, true);
    setShownAt(liftbacksidecol, liftcount, false);
  } else {
    log("aplicationnnnnn");
    setShownAt(liftbacksidecol, liftcount, true);
  }
}

// Sets the car straight at its dummycarslift point, so its place on the deck doesn't depend on how
// the ride carried it, then points its arrow at the parking point and returns to the chase camera.
void CarController::putCarOnDeck() {
  GameObject* car = entry(cars, carcount);
  setShownAt(truckparkingpts, carcount, true);
  aimArrow(car, entry(truckparkingpts, carcount));
  if (GameObject* point = entry(dummycarslift, carcount); car && point)
    car->transform().setPosition(point->transform().position());
  carCameraOn(car);
}

// Clears the flag first so update lets go of the lifts, then puts any lift that is still short of
// its start exactly there. The next car is shown last, when its lift is down.
platform::Routine CarController::liftdown(float T) {
  co_await platform::seconds(T);
  liftbackcheck = false;
  stopSound();
  liftsToStart();
  nextCar();
}

// G. All cars of the level are on the transporter.
void CarController::loadingFinished() {
  followCameraOn();
  if (!truckDriveLevel(world().prefs().getInt("CurrentLevel"))) {
    startRoutine("displaysecondcam");
    return;
  }
  setVehicleKinematic(Truck.get(), false);
  setVehicleKinematic(Trailer.get(), false);
  setShown(truckParking, true);
  view(world(), &SmoothFollow::Truck_Cam_rotationtruck);
  setShown(cambutton, true);
  if (carcount >= 1) {
    setShownAt(cars, 8, false);
    setShownAt(dummycartruck, 8, true);
  }
  setShownAll(liftobjs, false);
}

platform::Routine CarController::displaysecondcam() {
  setShown(cambutton, false);
  view(world(), &SmoothFollow::Truck_Cam_rotation22);
  co_await platform::seconds(15);
  callMissionDialogs(world(), "Dia_Success");
}

// H. Truck camera views.
void CarController::camset() {
  static void (SmoothFollow::*const kViews[])() = {&SmoothFollow::front_cam, &SmoothFollow::left_cam,
                                                   &SmoothFollow::right_cam};
  if (camcount >= 0 && camcount < 3) {
    view(world(), kViews[camcount]);
    camcount += 1;
  } else {
    view(world(), &SmoothFollow::Truck_Cam_rotationtruck);
    camcount = 0;
  }
}

void CarController::update() {
  // Scaling by the frame time keeps the speed at 1.2 units a second at any frame rate. moveTowards
  // stops at the target, so a lift that arrives early waits there.
  const float step = 1.2f * static_cast<float>(world().time().deltaTime());
  if (liftupcheck) {
    GameObject* lift = liftbox.get();
    GameObject* dest = liftdest.get();
    if (lift && dest)
      lift->transform().setPosition(
          platform::Vector3::moveTowards(lift->transform().position(), dest->transform().position(), step));
  }
  if (liftbackcheck) {
    // The size test keeps the index valid while liftResetPositions is still empty, before
    // onstartcarcontrol has filled it.
    for (int i = 0; i < 3 && static_cast<size_t>(i) < liftResetPositions.size(); ++i)
      if (GameObject* lift = entry(liftobjs, i))
        lift->transform().setPosition(platform::Vector3::moveTowards(lift->transform().position(),
                                                                     liftResetPositions[static_cast<size_t>(i)], step));
  }
}

// Works as a pair with followCameraOn: each turns one camera component on and the other off, so
// the two don't both steer the camera. The chase camera keeps its current distance and height and
// only changes its target.
void CarController::carCameraOn(GameObject* car) {
  GameObject* cam = world().findWithTag("MainCamera");
  if (!cam) return;
  if (auto* follow = cam->getComponent<SmoothFollow>()) follow->setEnabled(false);
  if (auto* chase = cam->getComponent<platform::ChaseCamera>()) {
    chase->setEnabled(true);
    chase->setTarget(car, chase->distance, chase->height);
  }
}

void CarController::followCameraOn() {
  GameObject* cam = world().findWithTag("MainCamera");
  if (!cam) return;
  if (auto* follow = cam->getComponent<SmoothFollow>()) follow->setEnabled(true);
  if (auto* chase = cam->getComponent<platform::ChaseCamera>()) chase->setEnabled(false);
}

// A missing target leaves the view as it is.
void CarController::aimFollowCamera(GameObject* at) {
  SmoothFollow* follow = followCamera(world());
  if (follow && at) follow->CameraSwitch(at, follow->distance, follow->height);
}

void CarController::aimArrow(GameObject* car, GameObject* target) {
  GameObject* a = arrowOf(car);
  // Stored even when the car has no arrow, so the field doesn't keep pointing at the previous
  // car's.
  arrow = a;
  if (!a) return;
  a->setActive(true);
  if (auto* pod = a->getComponent<TargetPod>()) pod->setarowtarget(target);
}

// All the sequence's sounds share one source, so a new loop replaces the one playing.
void CarController::playLoop(const platform::AudioClipRef& clip) {
  platform::AudioSource* source = audio.get();
  if (!source) return;
  source->clip = clip;
  source->volume = 0.2f;
  source->loop = true;
  source->play();
}

void CarController::stopSound() {
  platform::AudioSource* source = audio.get();
  if (!source) return;
  source->stop();
  source->clip = nullptr;
  source->loop = false;
}

// Bounded by both lists, as no start positions exist until onstartcarcontrol has run; before that
// this does nothing.
void CarController::liftsToStart() {
  for (size_t i = 0; i < liftobjs.size() && i < liftResetPositions.size(); ++i)
    if (GameObject* lift = liftobjs[i].get()) lift->transform().setPosition(liftResetPositions[i]);
}

// These rides all take 20 seconds, where the base form gives its second and third floors 15.
void CarControllerold::liftupanimTo(GameObject*) { floorChoice(liftPointsOnButtonClick, 20, false, false); }
void CarControllerold::liftupanim3rdfloorTo(GameObject*) { floorChoice(liftPoints3rdfloor, 20, false, false); }
void CarControllerold::liftupanim2ndfloorTo(GameObject*) { floorChoice(liftPoints2ndfloor, 20, false, false); }

}  // namespace game

using game::CarController;
using game::CarController1;
using game::CarControllerold;
// The routine names must match the strings given to startRoutine above, such as "displayfirst" and
// "displaysecondcam".
REGISTER_COMPONENT(CarController, platform::Component) {
  t.field("cars", &CarController::cars)
      .field("unfoldViewDistance", &CarController::unfoldViewDistance)
      .field("unfoldViewHeight", &CarController::unfoldViewHeight)
      .field("dummycartruck", &CarController::dummycartruck)
      .field("dummycarslift", &CarController::dummycarslift)
      .field("truckparkingpts", &CarController::truckparkingpts)
      .field("liftobjs", &CarController::liftobjs)
      .field("liftparkpts", &CarController::liftparkpts)
      .field("liftdestpts", &CarController::liftdestpts)
      .field("liftPoints2ndfloor", &CarController::liftPoints2ndfloor)
      .field("liftPoints3rdfloor", &CarController::liftPoints3rdfloor)
      .field("liftPoints4thfloor", &CarController::liftPoints4thfloor)
      .field("liftPoints5thfloor", &CarController::liftPoints5thfloor)
      .field("liftPoints6thdfloor", &CarController::liftPoints6thdfloor)
      .field("liftfrontsidecol", &CarController::liftfrontsidecol)
      .field("liftbacksidecol", &CarController::liftbacksidecol)
      .field("liftbacksidecolBus", &CarController::liftbacksidecolBus)
      .field("liftBox1", &CarController::liftBox1)
      .field("elevator1", &CarController::elevator1)
      .field("elevator2", &CarController::elevator2)
      .field("Truck", &CarController::Truck)
      .field("Trailer", &CarController::Trailer)
      .field("Traileranim", &CarController::Traileranim)
      .field("animbt", &CarController::animbt)
      .field("animbt2", &CarController::animbt2)
      .field("animbt3", &CarController::animbt3)
      .field("animbt4", &CarController::animbt4)
      .field("animbt5", &CarController::animbt5)
      .field("animbt6", &CarController::animbt6)
      .field("truckParking", &CarController::truckParking)
      .field("cambutton", &CarController::cambutton)
      .field("audio", &CarController::audio)
      .field("liftsound", &CarController::liftsound)
      .field("traliersound", &CarController::traliersound)
      .field("currentLevel", &CarController::currentLevel)
      .field("carcount", &CarController::carcount)
      .field("liftcount", &CarController::liftcount)
      .field("patterncounter", &CarController::patterncounter)
      .field("pattern", &CarController::pattern)
      .field("parkingcount", &CarController::parkingcount)
      .field("liftempty", &CarController::liftempty)
      .field("liftupcheck", &CarController::liftupcheck)
      .field("liftbackcheck", &CarController::liftbackcheck)
      .field("camcount", &CarController::camcount)
      .operation("startanimbt", &CarController::startanimbt)
      .operation("onstartcarcontrol", &CarController::onstartcarcontrol)
      .operation("onupdatecarcontrol", &CarController::onupdatecarcontrol)
      .operation("liftupanim", &CarController::liftupanim)
      .operation("liftupanim2ndfloor", &CarController::liftupanim2ndfloor)
      .operation("liftupanim3rdfloor", &CarController::liftupanim3rdfloor)
      .operation("liftupanim4rthfloor", &CarController::liftupanim4rthfloor)
      .operation("liftupanim5thfloor", &CarController::liftupanim5thfloor)
      .operation("liftupanim6thdfloor", &CarController::liftupanim6thdfloor)
      .operation("camset", &CarController::camset)
      .routine("displayfirst", &CarController::displayfirst)
      .routine("liftstart", &CarController::liftstart)
      .routine("displaysecondcam", &CarController::displaysecondcam)
      .routine("liftdown", &CarController::liftdown);
}
REGISTER_COMPONENT(CarController1, game::CarController) {}
// Reuses three operation names of the base form, bound here to the versions that take a
// destination.
REGISTER_COMPONENT(CarControllerold, game::CarController) {
  t.field("liftPointsOnButtonClick", &CarControllerold::liftPointsOnButtonClick)
      .operation("liftupanim", &CarControllerold::liftupanimTo)
      .operation("liftupanim3rdfloor", &CarControllerold::liftupanim3rdfloorTo)
      .operation("liftupanim2ndfloor", &CarControllerold::liftupanim2ndfloorTo);
}
