#pragma once
// The car-loading sequence of the transporter levels, on the object tagged "MainCamera": the
// trailer unfolds, then car after car is driven onto the current lift, sent to a deck with the
// floor buttons, driven onto its place on the transporter and replaced by its static copy. The
// lifts are used in turn; after the level's cars the mission succeeds, or on levels 5, 10 and 15
// the loaded truck is driven to its parking destination.
//
// CarController1 and CarControllerold are the two older forms of the sequence kept for the
// scenes that carry them; they share this state and override the steps they do differently
// (the virtual steps below).
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class AudioSource;
class Prefs;
}  // namespace platform

namespace game {

class CarController : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // Scene references (by car, or by lift).
  ObjectList cars, dummycartruck, dummycarslift, truckparkingpts;
  ObjectList liftobjs, liftparkpts, liftdestpts;
  ObjectList liftPoints2ndfloor, liftPoints3rdfloor, liftPoints4thfloor, liftPoints5thfloor, liftPoints6thdfloor;
  ObjectList liftfrontsidecol, liftbacksidecol, liftbacksidecolBus, liftBox1, elevator1, elevator2;
  ObjectRef Truck, Trailer, Traileranim, animbt, animbt2, animbt3, animbt4, animbt5, animbt6, truckParking, cambutton;
  platform::Ref<platform::AudioSource> audio;
  platform::AudioClipRef liftsound, traliersound;
  // The follow camera's view of the first car's place while the trailer unfolds (metres behind
  // and above it); the lift rides keep the follow camera on the rising lift.
  float unfoldViewDistance = 24;
  float unfoldViewHeight = 10;

  // State.
  int currentLevel = 0;
  int carcount = 0;
  int liftcount = 0;
  int patterncounter = 0;
  int pattern = 3;
  int parkingcount = 0;
  bool liftempty = true;
  bool liftupcheck = false;
  bool liftbackcheck = false;
  int camcount = 0;
  ObjectRef arrow, liftbox, liftdest;
  std::vector<platform::Vector3> carResetPositions, carResetRotation, liftResetPositions;

  void start() override;
  void update() override;

  void startanimbt();
  void onstartcarcontrol();
  void onupdatecarcontrol();
  virtual void liftupanim();
  void liftupanim2ndfloor();
  void liftupanim3rdfloor();
  void liftupanim4rthfloor();
  void liftupanim5thfloor();
  void liftupanim6thdfloor();
  virtual void camset();
  float calculatedistance(platform::Vector3 a, platform::Vector3 b) const;

  platform::Routine displayfirst();
  platform::Routine liftstart(float T);
  platform::Routine displaysecondcam();
  platform::Routine liftdown(float T);

 protected:
  // The steps the older forms do their own way.
  // Reads where the level's loading stands (cars and lifts used, the pattern) at the start.
  virtual void readProgress(platform::Prefs& prefs);
  // Shows the trailer unfolded and the cars already aboard when a level is resumed.
  virtual void showProgress(int level);
  virtual void playTrailerSound();
  // The form that runs the sequence when several sit on the main camera.
  virtual bool runsTheSequence() const { return true; }
  // The lift that waits for the first car.
  virtual int firstLift() const { return liftcount; }
  // A car has reached its lift's parking point.
  virtual void carOnLift();
  // A car has reached its place on the transporter.
  virtual void carAtItsPlace();
  virtual bool truckDriveLevel(int level) const;
  // The bus lifts: cars 6..8 in the scene of build index 4.
  virtual bool busCase() const;
  // Which floor lists the buttons may send the lift to.
  virtual bool floorAccepted(const ObjectList& points) const { return true; }
  // The floor buttons while the lift goes.
  virtual void floorButtonsWhileLifting(bool hideAllButtons);
  // Whether the lift's floor is checked against liftdestpts when it arrives.
  virtual bool checksTheFloor() const { return true; }
  // The car stands on the deck at the lift's floor.
  virtual void liftArrived();

  int buildIndex() const;
  // Sends the current lift to `points`[liftcount] and checks the floor after `T` seconds.
  void floorChoice(const ObjectList& points, float T, bool hideAllButtons, bool requireIndex2);
  void setFloorButtons(bool shown);
  void nextCar();
  void loadingFinished();
  void carCameraOn(platform::GameObject* car);
  void followCameraOn();
  // The follow camera's current view, aimed at `at` with its distance and height.
  void aimFollowCamera(platform::GameObject* at);
  void aimArrow(platform::GameObject* car, platform::GameObject* target);
  void playLoop(const platform::AudioClipRef& clip);
  void stopSound();
  void liftsToStart();
  void putCarOnDeck();
  // Both older forms: the lift's back side closes behind the car on the deck.
  void closeLiftBehindCar();
};

// The oldest form: no progress is kept between runs, the first car goes to the lift of its own
// number, only the "liftupanim" floor button works (in the scene of build index 2), the lifts go
// back down after every third car and the truck views do not change.
class CarController1 : public CarController {
 public:
  void liftupanim() override;
  void camset() override {}

 protected:
  void readProgress(platform::Prefs& prefs) override;
  void showProgress(int level) override {}
  void playTrailerSound() override {}
  bool runsTheSequence() const override { return false; }
  int firstLift() const override { return carcount; }
  void carOnLift() override;
  void carAtItsPlace() override;
  bool busCase() const override { return false; }
  bool floorAccepted(const ObjectList& points) const override { return &points == &liftdestpts; }
  bool checksTheFloor() const override { return false; }
  void liftArrived() override { closeLiftBehindCar(); }
};

// The form before the bus lifts and the floor check: two floor buttons that stay shown, any floor
// is taken, and only levels 5 and 10 end with the truck's drive.
class CarControllerold : public CarController {
 public:
  ObjectList liftPointsOnButtonClick;
  void liftupanim() override;
  // The floor buttons of this form take a destination that they do not use.
  void liftupanimTo(platform::GameObject* destination);
  void liftupanim3rdfloorTo(platform::GameObject* destination);
  void liftupanim2ndfloorTo(platform::GameObject* destination);

 protected:
  bool runsTheSequence() const override { return false; }
  void carOnLift() override;
  bool truckDriveLevel(int level) const override { return level == 5 || level == 10; }
  bool busCase() const override { return false; }
  void floorButtonsWhileLifting(bool hideAllButtons) override;
  bool checksTheFloor() const override { return false; }
  void liftArrived() override { closeLiftBehindCar(); }
};

}  // namespace game
