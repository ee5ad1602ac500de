// The car-loading sequence over a small transporter scene: trailer, lifts, floor choice, decks,
// static copies, the end of loading and the truck views.
#include <gtest/gtest.h>

#include "game/transport/animation_specific.h"
#include "game/transport/car_controller.h"
#include "game/transport/smooth_follow.h"
#include "game/transport/target_pod.h"
#include "mission_fixture.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/packages/chase_camera.h"

using namespace platform;

namespace {

// Plays the car-loading sequence by calling the button and contact methods and advancing simulated
// time, then checks cars, lifts, barriers, sounds and cameras after each step. A test calls
// build() first, usually unfolds the trailer, and then alternates onupdatecarcontrol() with a
// floor button. The same onupdatecarcontrol() call means car on the lift or car at its place,
// depending on the state the controller is in, so the order of calls is essential. The older forms
// of the controller run in the same scene.
constexpr int kCars = 10;

class CarLoading : public missiontest::MissionFixture {
 protected:
  game::GameDialogs& mission = dialogs();
  // Dereferenced without a check, so a Main Camera must already exist when the fixture's members
  // are initialised.
  GameObject& cam = *world.find("Main Camera", true);
  game::CarController* loading = nullptr;
  Animation* trailerAnim = nullptr;
  AudioSource* sound = nullptr;

  // Lift i stands at x = 10 i; deck points per floor at heights 3 (2nd floor) .. 7 (6th). The
  // right floor of lift i is the 3rd.
  template <class Form = game::CarController>
  void build(int level, int firstCar, int firstLift, int patterncounter = 2) {
    // Progress is written before the controller is added and goes live, so that it can find the
    // level, first car and first lift at start-up.
    Prefs& prefs = world.prefs();
    prefs.setInt("CurrentLevel", level);
    prefs.setInt("CarCount_Level" + std::to_string(level), firstCar);
    prefs.setInt("LiftCount_Level" + std::to_string(level), firstLift);
    prefs.setInt("patterncounter", patterncounter);
    cam.addComponent<game::SmoothFollow>();
    cam.addComponent<ChaseCamera>();
    auto& c = cam.addComponent<Form>();
    // Tests reach each form through this base pointer, so Form has to derive from CarController.
    loading = &c;
    for (int i = 0; i < kCars; ++i) {
      const std::string n = std::to_string(i);
      // Car i waits in the column of lift i % 3, 5 units in front of it: car 4 at lift 1 and car 8
      // at lift 2, which are the start pairs the tests for levels three and five use.
      GameObject& car = at(obj("Car" + n, "Player"), {static_cast<float>(10 * (i % 3)), 0, -5});
      GameObject& arrow = obj("Arrow", "Untagged", true, &car);
      arrow.addComponent<game::TargetPod>();
      c.cars.emplace_back(&car);
      c.dummycartruck.emplace_back(&obj("Copy" + n));
      c.dummycarslift.emplace_back(&at(obj("LiftTop" + n), {static_cast<float>(10 * (i % 3)), 4, 0}));
      c.truckparkingpts.emplace_back(&obj("Deck" + n));
    }
    for (int l = 0; l < 3; ++l) {
      const std::string n = std::to_string(l);
      const float x = static_cast<float>(10 * l);
      c.liftobjs.emplace_back(&at(obj("Lift" + n), {x, 0, 0}));
      c.liftparkpts.emplace_back(&obj("LiftPark" + n));
      c.liftfrontsidecol.emplace_back(&obj("Front" + n));
      c.liftbacksidecol.emplace_back(&obj("Back" + n));
      game::CarController::ObjectList* floors[] = {&c.liftPoints2ndfloor, &c.liftPoints3rdfloor, &c.liftPoints4thfloor,
                                                   &c.liftPoints5thfloor, &c.liftPoints6thdfloor};
      for (int f = 0; f < 5; ++f)
        floors[f]->emplace_back(&at(obj("Floor" + std::to_string(f + 2) + "_" + n), {x, 3.0f + f, 0}));
      // Must follow the floor loop: back() is the 3rd-floor point just added for this lift, at
      // height 4. The destination is therefore the same object as that floor's point.
      c.liftdestpts.emplace_back(c.liftPoints3rdfloor.back());
    }
    GameObject& truck = obj("Truck");
    truck.addComponent<BoxCollider>();
    truck.addComponent<Rigidbody>().useGravity = false;
    c.Truck = &truck;
    GameObject& trailer = obj("Trailer");
    trailerAnim = &trailer.addComponent<Animation>();
    // Automatic play is off so that the clip moves only when the controller asks for it.
    trailerAnim->playAutomatically = false;
    trailerAnim->addClip(AnimationClip{"Take 001", 20, 24});
    trailer.addComponent<game::Animation_specific>();
    c.Traileranim = &trailer;
    for (auto [field, name] : {std::pair{&c.animbt, "AnimButton"},
                               {&c.animbt2, "B2"},
                               {&c.animbt3, "B3"},
                               {&c.animbt4, "B4"},
                               {&c.animbt5, "B5"},
                               {&c.animbt6, "B6"},
                               {&c.truckParking, "TruckPark"},
                               {&c.cambutton, "CamButton"}})
      *field = &obj(name);
    // The floor buttons and the truck parking start hidden, so a test can tell that a step has
    // shown them.
    for (auto* b : {&c.animbt2, &c.animbt3, &c.animbt4, &c.animbt5, &c.animbt6}) (*b)->setActive(false);
    c.truckParking->setActive(false);
    sound = &cam.addComponent<AudioSource>();
    c.audio = sound;
    c.liftsound = std::make_shared<AudioClip>(AudioClip{"lift", 5});
    c.traliersound = std::make_shared<AudioClip>(AudioClip{"trailer", 5});
    // Goes live only after the lists and references are filled; the frame after it lets start-up
    // finish before a test reads any state.
    live();
    world.runFrames(1);
  }
  GameObject& car(int i) { return *loading->cars[static_cast<size_t>(i)]; }
  bool copyShown(int i) { return shown(*loading->dummycartruck[static_cast<size_t>(i)]); }
  GameObject* arrowTarget(int i) { return car(i).find("Arrow")->getComponent<game::TargetPod>()->arrowTarget.get(); }
  // Looks at the first and last floor button only. A false result means that at least one of the
  // two is hidden.
  bool floorButtonsShown() { return shown(*loading->animbt2) && shown(*loading->animbt6); }
  GameObject* chased() { return cam.getComponent<ChaseCamera>()->playerCar.get(); }
  void unfoldTrailer() {
    loading->startanimbt();
    // The first car appears only when the trailer has finished unfolding, so tests must sit out
    // this wait before they report a car on the lift.
    seconds(18.1);
  }
  // Car on the lift, the right floor, the car on the deck, the car at its place.
  void deliver() {
    loading->onupdatecarcontrol();
    loading->liftupanim3rdfloor();
    // The ride has to end before the second onupdatecarcontrol(), because only then is the car up
    // on the deck level and the same call means that it has reached its place.
    seconds(15.1);
    loading->onupdatecarcontrol();
  }
};

TEST_F(CarLoading, LevelOneLoadsCarsZeroAndOneAndSucceedsFifteenSecondsLater) {
  build(1, 0, 0);
  for (int i = 0; i < kCars; ++i) EXPECT_FALSE(shown(car(i))) << i;
  EXPECT_FALSE(copyShown(0));

  unfoldTrailer();
  EXPECT_FALSE(shown(*loading->animbt));
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_TRUE(shown(car(0)));
  EXPECT_EQ(arrowTarget(0), loading->liftparkpts[0].get());
  // Control of the view passes from the follow camera to the chase camera, which now follows the
  // car to be driven.
  EXPECT_EQ(chased(), &car(0));
  EXPECT_FALSE(cam.getComponent<game::SmoothFollow>()->enabled());
  // Kinematic, so that physics cannot push the truck while cars are being loaded.
  EXPECT_TRUE(loading->Truck->getComponent<Rigidbody>()->isKinematic);
  EXPECT_FALSE(shown(*loading->liftbacksidecol[0]));

  loading->onupdatecarcontrol();  // car 0 on lift 0
  EXPECT_TRUE(floorButtonsShown());
  loading->liftupanim3rdfloor();
  EXPECT_FALSE(floorButtonsShown());
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(sound->loop);
  EXPECT_EQ(sound->clip, loading->liftsound);
  EXPECT_TRUE(cam.getComponent<game::SmoothFollow>()->enabled());
  // After 3 s the lift is at 3.6, still short of the 3rd-floor point at 4, so the speed is
  // measured while it is moving.
  seconds(3);
  EXPECT_NEAR(loading->liftobjs[0]->transform().position().y, 3.6, 0.1) << "1.2 units per second";
  // Together with the 3 s above this makes 15.1 s, just past the 15 s wait for the right floor.
  seconds(12.1);
  EXPECT_TRUE(logs.contains("aplicationnnnnn"));
  EXPECT_FALSE(sound->isPlaying());
  // Compared for equality and not nearness, since the car is put exactly onto the lift-top point.
  EXPECT_EQ(car(0).transform().position(), loading->dummycarslift[0]->transform().position());
  EXPECT_TRUE(shown(*loading->truckparkingpts[0]));
  EXPECT_EQ(arrowTarget(0), loading->truckparkingpts[0].get());
  // The barriers are now the other way round: the back one, hidden while the car drove on, is
  // shown and the front one opens towards the deck.
  EXPECT_TRUE(shown(*loading->liftbacksidecol[0]));
  EXPECT_FALSE(shown(*loading->liftfrontsidecol[0]));
  EXPECT_EQ(chased(), &car(0));

  loading->onupdatecarcontrol();  // car 0 at its place: car 1 at lift 1
  // Both counters move on together, and the delivered car is swapped for its static copy while the
  // next one appears at the next lift.
  EXPECT_EQ(loading->parkingcount, 1);
  EXPECT_EQ(loading->liftcount, 1);
  EXPECT_FALSE(shown(car(0)));
  EXPECT_TRUE(copyShown(0));
  EXPECT_TRUE(shown(car(1)));
  EXPECT_EQ(arrowTarget(1), loading->liftparkpts[1].get());
  EXPECT_TRUE(shown(*loading->liftfrontsidecol[1]));

  deliver();
  EXPECT_EQ(loading->patterncounter, 3);
  EXPECT_EQ(loading->liftcount, 2);
  EXPECT_FALSE(shown(*loading->cambutton));
  // 14.8 s and then 0.4 s more put one check on each side of the 15 s delay.
  seconds(14.8);
  EXPECT_FALSE(shown(*mission.success));
  seconds(0.4);
  EXPECT_TRUE(shown(*mission.success));
  // A late contact must not start another round, so the lift counter has to stay at 2.
  loading->onupdatecarcontrol();  // loading is over: ignored
  EXPECT_EQ(loading->liftcount, 2);
}

TEST_F(CarLoading, WrongFloorBringsTheButtonsBackWithTheMessageAndTheRightOneThenPlacesTheCar) {
  build(1, 0, 0);
  unfoldTrailer();
  loading->onupdatecarcontrol();
  // The right floor for lift 0 is the 3rd, so the 6th is a wrong choice. The checks at 19.8 s and
  // 20.2 s lie on either side of its wait.
  loading->liftupanim6thdfloor();  // 20 s wait
  seconds(19.8);
  EXPECT_FALSE(floorButtonsShown());
  seconds(0.4);
  EXPECT_TRUE(floorButtonsShown());
  EXPECT_TRUE(shown(*mission.liftmessage));
  EXPECT_TRUE(sound->isPlaying()) << "the lift sound goes on";
  EXPECT_NE(car(0).transform().position(), loading->dummycarslift[0]->transform().position());

  // The car still counts as being on the lift, so a new floor can be chosen without reporting it
  // again.
  loading->liftupanim3rdfloor();
  seconds(15.1);
  EXPECT_EQ(car(0).transform().position(), loading->dummycarslift[0]->transform().position());
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(CarLoading, LevelThreeStartsWithCarFourAtLiftOneAndTheEarlierCarsAboard) {
  build(3, 4, 1);
  seconds(0.1);
  // Starting at car 4 means that cars 0 to 3 are already aboard, shown as copies.
  for (int i = 0; i < kCars; ++i) EXPECT_EQ(copyShown(i), i < 4) << i;
  // The trailer is posed and not played: the clip stands at 17.5 s although nothing is running.
  EXPECT_NEAR(trailerAnim->state("Take 001")->time, 17.5, 0.05);
  EXPECT_FALSE(trailerAnim->isPlaying());
  unfoldTrailer();
  EXPECT_TRUE(shown(car(4)));
  EXPECT_FALSE(shown(car(3)));
  EXPECT_EQ(arrowTarget(4), loading->liftparkpts[1].get());
  EXPECT_TRUE(shown(*loading->liftparkpts[1]));
}

TEST_F(CarLoading, LevelFiveWrapsTheLiftsAndSendsTheLoadedTruckToItsParking) {
  build(5, 8, 2);
  EXPECT_EQ(loading->patterncounter, 2);
  unfoldTrailer();
  // Copied by value before the ride, so it can be compared after the lift has moved and been put
  // back.
  const Vector3 liftStart = loading->liftobjs[2]->transform().position();
  deliver();
  // Lift 2 is the last of three, so the next index wraps to 0.
  EXPECT_EQ(loading->liftcount, 0);
  EXPECT_EQ(loading->patterncounter, 3);
  EXPECT_EQ(loading->liftobjs[2]->transform().position(), liftStart) << "lifts back at their start";
  EXPECT_FALSE(loading->Truck->getComponent<Rigidbody>()->isKinematic);
  EXPECT_TRUE(shown(*loading->truckParking));
  EXPECT_TRUE(shown(*loading->cambutton));
  EXPECT_FALSE(shown(car(8)));
  EXPECT_TRUE(copyShown(8));
  for (auto& lift : loading->liftobjs) EXPECT_FALSE(shown(*lift));
  // 20 s outlast the 15 s after which level one succeeds, so success here is not merely late.
  seconds(20);
  EXPECT_FALSE(shown(*mission.success)) << "success waits for the truck's parking";
}

TEST_F(CarLoading, TruckCameraCycleReturnsToTheTruckViewAfterFourPresses) {
  build(5, 8, 2);
  // The counter runs 1, 2, 3 and then back to 0.
  for (int press = 1; press <= 4; ++press) {
    loading->camset();
    EXPECT_EQ(loading->camcount, press % 4) << press;
  }
}

// The two older forms of the sequence differ from it in their own steps only.
TEST_F(CarLoading, CarController1StartsFromTheFirstCarAndHasOnlyItsOwnFloorStep) {
  // The saved progress names car 4 and lift 1, as in the level three test, but this form must
  // ignore it and begin with car 0 at lift 0.
  build<game::CarController1>(3, 4, 1);
  seconds(0.1);
  for (int i = 0; i < kCars; ++i) EXPECT_FALSE(copyShown(i)) << "no progress is read: " << i;
  loading->startanimbt();
  EXPECT_FALSE(sound->isPlaying()) << "the trailer is silent";
  seconds(18.1);
  EXPECT_EQ(loading->carcount, 0);
  EXPECT_TRUE(shown(car(0)));
  EXPECT_EQ(arrowTarget(0), loading->liftparkpts[0].get());

  loading->onupdatecarcontrol();  // car 0 on lift 0
  EXPECT_TRUE(shown(*loading->liftbacksidecol[0]));
  EXPECT_TRUE(shown(*loading->animbt2));
  EXPECT_FALSE(shown(*loading->animbt3));
  loading->liftupanim3rdfloor();
  EXPECT_FALSE(sound->isPlaying()) << "the other floor buttons do nothing";
  loading->liftupanim();
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(loading->liftupcheck) << "the mission scene here has build index 2, where its lifts move";
  // The destination comes from liftdestpts and not from a floor the player has picked.
  EXPECT_EQ(loading->liftdest.get(), loading->liftdestpts[0].get());
  loading->camset();
  EXPECT_EQ(loading->camcount, 0);
}

TEST_F(CarLoading, CarControllerOldTakesAnyFloorAndDrivesTheTruckOnLevelsFiveAndTenOnly) {
  build<game::CarControllerold>(1, 0, 0);
  unfoldTrailer();
  loading->onupdatecarcontrol();  // car 0 on lift 0
  EXPECT_TRUE(shown(*loading->animbt2));
  EXPECT_TRUE(shown(*loading->animbt3));
  EXPECT_FALSE(shown(*loading->animbt4));
  loading->liftupanim6thdfloor();
  EXPECT_TRUE(shown(*loading->animbt2)) << "its buttons stay";
  // The wait for the 6th floor has passed, and the car is placed although the lift's own
  // destination is the 3rd.
  seconds(20.1);
  EXPECT_FALSE(shown(*mission.liftmessage)) << "no floor is wrong";
  EXPECT_EQ(car(0).transform().position(), loading->dummycarslift[0]->transform().position());
  EXPECT_TRUE(shown(*loading->liftbacksidecol[0]));
  EXPECT_FALSE(shown(*loading->liftfrontsidecol[0]));

  // Its "liftupanim" button takes a destination and sends the lift to liftPointsOnButtonClick.
  auto& old = static_cast<game::CarControllerold&>(*loading);
  // The 5th-floor list is used because it differs from liftdestpts, which holds the 3rd-floor
  // points, so the check can tell the two sources apart.
  old.liftPointsOnButtonClick = old.liftPoints5thfloor;
  old.liftcount = 1;
  // The argument is null, so the destination can only come from the list, at the entry for lift 1.
  ASSERT_TRUE(world.callOperation(old, "liftupanim", {nullptr}));
  EXPECT_EQ(old.liftdest.get(), old.liftPoints5thfloor[1].get());

  // The state is set by hand in each pass so that one call counts as the last car arriving.
  // Without making the truck kinematic again, level 15 would inherit the released truck from level
  // 10 and its expected false would not hold.
  for (auto [level, drives] : {std::pair{5, true}, {10, true}, {15, false}}) {
    world.prefs().setInt("CurrentLevel", level);
    loading->patterncounter = 2;
    loading->liftcount = 2;
    loading->liftempty = false;
    loading->Truck->getComponent<Rigidbody>()->isKinematic = true;
    loading->onupdatecarcontrol();  // the last car at its place
    EXPECT_EQ(!loading->Truck->getComponent<Rigidbody>()->isKinematic, drives) << level;
  }
}

}  // namespace
