// Parking destinations through real triggers: the fill bar, the closing story of each level and
// the truck's parking on the transporter levels.
#include <gtest/gtest.h>

#include "game/transport/car_controller.h"
#include "game/transport/car_detection.h"
#include "game/transport/car_detection1.h"
#include "game/transport/carcontrol.h"
#include "game/transport/smooth_follow.h"
#include "mission_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/packages/chase_camera.h"
#include "platform/ui/image.h"

using namespace platform;

namespace {

// Moves vehicles into trigger boxes and follows the fill bar to what it sets off: the closing
// story of a level for CarDetection, a delayed success panel and a sound for CarDetection1.
// Parking has two sets of dialogs, because on levels 1 to 4 the story switches the main camera off
// and the success panel then comes from the second camera. build has to run before a vehicle is
// moved, since it stores the level, sets the fields and then wakes the scene. The bar gains 1/200
// per physics step, so it takes about 4 s to fill.
class Parking : public missiontest::MissionFixture {
 protected:
  game::GameDialogs& mission = dialogs();
  game::GameDialogs& story = dialogs("Camera");
  // Found by name, so the first dialogs() call has to come earlier in the member order. The root
  // is still inactive at this point, hence the true, which lets the search find inactive objects.
  GameObject& mainCam = *world.find("Main Camera", true);
  GameObject& destObj = at(obj("Destination"), {0, 0, 0});
  game::CarDetection& dest = destObj.addComponent<game::CarDetection>();
  // Null until build has run.
  game::Carcontrol* setup = nullptr;

  void build(int level) {
    world.prefs().setInt("CurrentLevel", level);
    mainCam.addComponent<game::SmoothFollow>();
    mainCam.addComponent<ChaseCamera>();
    setup = &obj("Setup").addComponent<game::Carcontrol>();
    // Four cars cover levels 1 to 4, whose vehicle is cars[level - 1].
    for (int i = 0; i < 4; ++i) setup->cars.emplace_back(&obj("Level car " + std::to_string(i)));
    setup->MainCamera = &mainCam;
    setup->resetbtn = &obj("Reset");
    setup->RCCCanvas = &obj("Controls");
    // The box reaches 3 units from the origin, so vehicles created at x = 30 start well outside
    // it.
    triggerBox(destObj, {6, 6, 6});
    GameObject& fg = obj("Foreground", "Untagged", false);
    fg.addComponent<Image>().type = ImageType::Filled;
    dest.Foreground = &fg;
    dest.Background = &obj("Background", "Untagged", false);
    dest.EndStory = &obj("EndStory", "Untagged", false);
    dest.UI_canvas = &obj("UI");
    dest.pause = &obj("Pause");
    dest.GM_OBJ = setup;
    live();
    world.runFrames(1);
  }
  // Holds `vehicle` inside until the bar is full; false when it never fills.
  bool fillWith(GameObject& vehicle) {
    vehicle.transform().setPosition({0, 0, 0});
    // 400 frames are twice what a full bar needs. The captured log keeps its lines, so once
    // "complete" has been logged, another call in the same test would return true after a single
    // frame.
    for (int frame = 0; frame < 400; ++frame) {
      world.runFrames(1);
      if (logs.contains("complete")) return true;
    }
    return false;
  }
};

// The pair holds the level and the length of its story in seconds.
class ParkingStory : public Parking, public ::testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(ParkingStory, FullBarPlaysTheLevelsStoryOnceAndThenTheSuccessPanel) {
  const auto [level, storySeconds] = GetParam();
  build(level);
  GameObject& car = mover("Car", "Player", {30, 0, 0});
  ASSERT_TRUE(fillWith(car));
  EXPECT_TRUE(logs.contains("complete1"));
  EXPECT_FALSE(shown(*dest.Foreground));
  EXPECT_FALSE(dest.loopcheck);
  game::GameDialogs& shownBy = level == 5 ? mission : story;
  // Level 5 has no story: the success panel of the main camera is already there when the bar is
  // full, so its 0.0 seconds are never used.
  if (level == 5) {
    EXPECT_TRUE(shown(*mission.success));
    return;
  }
  EXPECT_TRUE(shown(*dest.EndStory));
  EXPECT_FALSE(shown(mainCam));
  EXPECT_FALSE(shown(*setup->cars[static_cast<size_t>(level - 1)]));
  EXPECT_FALSE(shown(*dest.UI_canvas));
  // The two waits bracket the end of the story: on level 1 the panel must be missing after 43.7 s
  // and present after 44.2 s.
  seconds(storySeconds - 0.3);
  EXPECT_FALSE(shown(*shownBy.success));
  // The car stays inside the trigger throughout, so a full bar alone must not start the story
  // again.
  EXPECT_EQ(logs.count("complete1"), 1) << "the story starts once";
  seconds(0.5);
  EXPECT_TRUE(shown(*shownBy.success));
  EXPECT_TRUE(shown(*dest.UI_canvas));
  EXPECT_FALSE(shown(destObj));
}

INSTANTIATE_TEST_SUITE_P(Levels, ParkingStory,
                         ::testing::Values(std::pair{1, 44.0}, std::pair{2, 46.0}, std::pair{3, 42.0},
                                           std::pair{4, 22.0}, std::pair{5, 0.0}));

TEST_F(Parking, LeavingBeforeTheBarIsFullEmptiesItAndBringsTheButtonsBack) {
  build(1);
  GameObject& car = mover("Car", "Player", {30, 0, 0});
  car.transform().setPosition({0, 0, 0});
  int frames = 0;
  while (dest.fill() < 0.99f && frames++ < 400) world.runFrames(1);
  // 199 steps of 0.005 make 0.995. After 198 steps the float sum is still just under 0.99, so the
  // loop takes one step more.
  EXPECT_NEAR(dest.fill(), 0.995f, 1e-5) << "199 steps inside";
  EXPECT_TRUE(shown(*dest.Foreground));
  EXPECT_FALSE(shown(*dest.pause));
  EXPECT_FALSE(shown(*setup->resetbtn));
  car.transform().setPosition({30, 0, 0});
  // Moving the car by hand does not call the exit handler directly; the frames let physics notice
  // that it has left.
  world.runFrames(2);
  EXPECT_EQ(dest.fill(), 0);
  EXPECT_FALSE(shown(*dest.Foreground));
  EXPECT_TRUE(shown(*dest.pause));
  EXPECT_TRUE(shown(*setup->resetbtn));
  // A bar emptied halfway must still be able to fill from zero and complete.
  ASSERT_TRUE(fillWith(car));
  EXPECT_GE(frames, 199);
}

TEST_F(Parking, BusFillsTheBarButCompletesNothingAndOthersAreOnlyLogged) {
  build(1);
  GameObject& stranger = mover("Stranger", "Untagged", {0, 0, 0});
  world.runFrames(3);
  EXPECT_TRUE(logs.contains("ParkedStranger"));
  EXPECT_FALSE(shown(*dest.Foreground));
  stranger.setActive(false);
  // The bus is told from the stranger by its name, as both have the tag "Untagged".
  GameObject& bus = mover("CityBus(Clone)", "Untagged", {30, 0, 0});
  ASSERT_TRUE(fillWith(bus));
  world.runFrames(5);
  EXPECT_FALSE(logs.contains("complete1"));
  // For the player's car this flag turns false when the bar is full; for the bus it stays true.
  EXPECT_TRUE(dest.loopcheck);
  // Longer than the longest story, 46 s, so a story started by mistake would have shown its panel
  // by now.
  seconds(50);
  EXPECT_FALSE(shown(*story.success));
}

class TruckParking : public missiontest::MissionFixture {};

TEST_F(TruckParking, ParkedTruckStopsTheCameraTurnsToItAndSuccessFollowsFifteenSecondsLater) {
  game::GameDialogs& mission = dialogs();
  GameObject& cam = *world.find("Main Camera", true);
  auto& follow = cam.addComponent<game::SmoothFollow>();
  // Starts disabled so that the later check proves that parking switched it on.
  follow.setEnabled(false);
  auto& loading = cam.addComponent<game::CarController>();
  GameObject& truck = mover("Truck_Color02(Clone)", "Player", {30, 0, 0});
  // mover makes bodies kinematic; undoing that here lets the test see parking set it again.
  // Gravity is off, so the truck does not fall meanwhile.
  truck.getComponent<Rigidbody>()->isKinematic = false;
  loading.Truck = &truck;
  GameObject& parkObj = obj("TruckParking");
  triggerBox(parkObj, {8, 8, 8});
  auto& park = parkObj.addComponent<game::CarDetection1>();
  park.Foreground = &obj("Foreground", "Untagged", false);
  park.Background = &obj("Background", "Untagged", false);
  park.cambutton = &obj("CamButton");
  live();
  truck.transform().setPosition({0, 0, 0});
  int frames = 0;
  while (park.fill() < 1 && frames++ < 400) world.runFrames(1);
  world.runFrames(1);
  EXPECT_TRUE(follow.enabled());
  EXPECT_TRUE(truck.getComponent<Rigidbody>()->isKinematic);
  // 14.8 s and then 0.4 s more bracket the 15 s delay. The camera button stays until the success
  // panel replaces it.
  seconds(14.8);
  EXPECT_FALSE(shown(*mission.success));
  EXPECT_TRUE(shown(*park.cambutton));
  seconds(0.4);
  EXPECT_TRUE(shown(*mission.success));
  EXPECT_FALSE(shown(*park.cambutton));
}

TEST_F(TruckParking, ParkedSoundPlaysOnceEachTimeTheBarFills) {
  dialogs();
  GameObject& truck = mover("Truck_Color02(Clone)", "Player", {30, 0, 0});
  GameObject& parkObj = obj("TruckParking");
  triggerBox(parkObj, {8, 8, 8});
  auto& park = parkObj.addComponent<game::CarDetection1>();
  auto& source = obj("Speaker").addComponent<AudioSource>();
  park.audioSource = &source;
  park.carParkedAudio = std::make_shared<AudioClip>(AudioClip{"parked", 1});
  live();
  for (int visit = 1; visit <= 2; ++visit) {
    truck.transform().setPosition({0, 0, 0});
    // The 60 frames past the full bar would reveal a sound repeated while the truck stands still.
    // Driving out empties the bar, so the second visit plays it once more.
    world.runFrames(260);  // the bar is full after 200 steps; the truck stays on
    EXPECT_EQ(source.oneShotCount(), visit);
    truck.transform().setPosition({30, 0, 0});
    world.runFrames(2);
  }
}

}  // namespace
