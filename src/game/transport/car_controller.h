#pragma once
// The car-loading sequence of the transporter levels, on the object tagged "MainCamera": the
// trailer unfolds, then car after car is driven onto the current lift, sent to a deck with the
// floor buttons, driven onto its place on the transporter and replaced by its static copy. The
// lifts are used in turn; after the level's cars the mission succeeds, or on levels 5, 10 and 15
// the loaded truck is driven to its parking destination.
//
// CarController1 and CarControllerold are the two older forms of the sequence kept for the
// scenes that carry them; they share this state and differ in the steps marked below.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class AudioSource;
}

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
  ObjectRef Truck, Trailer, Traileranim, animbt, animbt2, animbt3, animbt4, animbt5, animbt6, truckParking,
      cambutton;
  platform::Ref<platform::AudioSource> audio;
  platform::AudioClipRef liftsound, traliersound;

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
  void liftupanim();
  void liftupanim2ndfloor();
  void liftupanim3rdfloor();
  void liftupanim4rthfloor();
  void liftupanim5thfloor();
  void liftupanim6thdfloor();
  void camset();
  float calculatedistance(platform::Vector3 a, platform::Vector3 b) const;

  platform::Routine displayfirst();
  platform::Routine liftstart(float T);
  platform::Routine displaysecondcam();
  platform::Routine liftdown(float T);

 protected:
  enum class Variant { Current, One, Old };
  Variant variant_ = Variant::Current;

  // The bus lifts: cars 6..8 in the scene of build index 4.
  bool busCase() const;
  int buildIndex() const;
  bool truckDriveLevel(int level) const;
  // Sends the current lift to `points`[liftcount] and checks the floor after `T` seconds.
  void floorChoice(const ObjectList& points, float T, bool hideAllButtons, bool requireIndex2);
  void setFloorButtons(bool shown);
  void nextCar();
  void loadingFinished();
  void carCameraOn(platform::GameObject* car);
  void followCameraOn();
  void aimArrow(platform::GameObject* car, platform::GameObject* target);
  void playLoop(const platform::AudioClipRef& clip);
  void stopSound();
  void liftsToStart();
  void putCarOnDeck();
  const ObjectList& liftPointsOnButtonClickOf() const;
};

class CarController1 : public CarController {
 public:
  CarController1() { variant_ = Variant::One; }
};

class CarControllerold : public CarController {
 public:
  ObjectList liftPointsOnButtonClick;
  CarControllerold() { variant_ = Variant::Old; }
  // The floor buttons of this form take a destination that they do not use.
  void liftupanimTo(platform::GameObject* destination);
  void liftupanim3rdfloorTo(platform::GameObject* destination);
  void liftupanim2ndfloorTo(platform::GameObject* destination);
};

}  // namespace game
