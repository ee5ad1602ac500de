// The ambush cut-scene through a real trigger, and the truck re-entry that ends it.
#include <gtest/gtest.h>

#include "../transport/mission_fixture.h"
#include "game/hazards/carenter.h"
#include "game/hazards/enemy_attack.h"
#include "game/transport/carcontrol.h"
#include "game/transport/rotationfan.h"
#include "game/transport/tempo.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/packages/waypoint_path_follower.h"

using namespace platform;

namespace {

// Builds the ambush from plain objects and lets a body tagged "fails" set it off through a real
// trigger, then follows the cut-scene by the clock. The member initialisers create the mission,
// the setup object and the trigger's component; SetUp then fills in their references and calls
// live() last. Things start in the state opposite to the one a step should give them, so a change
// proves that the step ran. The truck entry test continues from the finished cut-scene and checks
// that the hidden controls and the army truck return.
class AmbushTest : public missiontest::MissionFixture {
 protected:
  game::GameDialogs& mission = dialogs();
  GameObject& setupObj = obj("Setup");
  game::Carcontrol& setup = setupObj.addComponent<game::Carcontrol>();
  GameObject& ambushObj = at(obj("Ambush"), {0, 0, 0});
  game::EnemyAttack& ambush = ambushObj.addComponent<game::EnemyAttack>();
  GameObject* wheels[6] = {};
  GameObject* enemies[4] = {};
  GameObject* soldiers = nullptr;

  void SetUp() override {
    triggerBox(ambushObj, {4, 4, 4});
    setup.MainCamera = &obj("SetupCamera");
    for (int i = 0; i < 10; ++i) {
      GameObject& door = obj("Door" + std::to_string(i));
      // Disabled at the start, so that a door found enabled later was opened by the cut-scene.
      door.addComponent<Animator>().setEnabled(false);
      setup.Doors.emplace_back(&door);
    }
    // The soldier dummies are a group of figures under one object.
    soldiers = &obj("SoldierDummies");
    setup.Sol_dummy = soldiers;
    for (int i = 0; i < 6; ++i) {
      // The order of creation matters: the cut-scene test picks these figures by their child
      // index.
      GameObject& s = obj("Dummy" + std::to_string(i), "Untagged", true, soldiers);
      s.addComponent<Animator>().setEnabled(false);
      s.addComponent<WaypointPathFollower>().setEnabled(false);
    }
    ambush.GM_OBJ = &setup;
    // Gives each of these fields an object of its own. Just the first entry spells out std::pair;
    // it fixes the type for the braces after it.
    for (auto [field, name] : {std::pair{&ambush.ArmyTruck, "ArmyTruck"},
                               {&ambush.EnemyStory, "EnemyStory"},
                               {&ambush.AttackStory, "AttackStory"},
                               {&ambush.Driverdown, "Driverdown"},
                               {&ambush.RccCanvas, "RccCanvas"},
                               {&ambush.pause, "Pause"},
                               {&ambush.reset, "Reset"},
                               {&ambush.Sol, "Sol"},
                               {&ambush.dummySol, "DummySol"},
                               {&ambush.SolCam, "SolCam"},
                               {&ambush.Soldier, "Soldier"},
                               {&ambush.playersol, "PlayerSol"}}) {
      *field = &obj(name);
    }
    ambush.EnemyStory->setActive(false);
    ambush.AttackStory->setActive(false);
    ambush.Driverdown->setActive(false);
    ambush.Sol->setActive(false);
    GameObject& dummyTruck = mover("DummyTruck", "Untagged", {0, 0, 40});
    // Starts as a moving body, because the last step of the cut-scene is expected to make it
    // kinematic.
    dummyTruck.getComponent<Rigidbody>()->isKinematic = false;
    ambush.DummyTruck = &dummyTruck;
    GameObject& plank = obj("BottomPlank", "Untagged", false);
    plank.addComponent<Animator>().setEnabled(false);
    ambush.BottomPlank = &plank;
    GameObject& sound = obj("AttackSound");
    sound.addComponent<AudioSource>().setEnabled(false);
    ambush.sound_Obj = &sound;
    GameObject& cam = obj("CutCamera");
    cam.addComponent<game::tempo>();
    ambush.camera = &cam;
    for (int i = 0; i < 6; ++i) {
      wheels[i] = &obj("Wheel" + std::to_string(i));
      // The wheels begin with their rotation component enabled, and the cut-scene has to switch it
      // off.
      wheels[i]->addComponent<game::rotationfan>().RotationSpeed = 90;
      ambush.wheelmodels.emplace_back(wheels[i]);
    }
    for (int i = 0; i < 4; ++i) {
      enemies[i] = &obj("Enemy" + std::to_string(i));
      enemies[i]->addComponent<game::tempo>();
      ambush.soll.emplace_back(enemies[i]);
    }
    // Comes after all the references are set, so nothing runs with a field still empty.
    live();
  }
  Component* comp(GameObject* g, const char* type) { return g->getComponent(type); }
};

TEST_F(AmbushTest, SoldierReachingTheTriggerPlaysTheCutSceneStepByStep) {
  // Nothing may start while the trigger stands empty; these frames also let the component register
  // itself as the instance.
  world.runFrames(2);
  EXPECT_EQ(game::EnemyAttack::instance, &ambush);
  EXPECT_FALSE(logs.contains("horha")) << "only an object tagged \"fails\" starts it";
  mover("Soldier", "fails", {0, 0, 0});
  world.runFrames(1);
  EXPECT_EQ(enemies[0]->getComponent<game::tempo>()->target.get(), ambush.DummyTruck.get());
  EXPECT_EQ(enemies[1]->getComponent<game::tempo>()->target.get(), ambush.DummyTruck.get());
  EXPECT_TRUE(shown(*ambush.Driverdown));
  EXPECT_FALSE(shown(*ambush.RccCanvas));
  EXPECT_FALSE(shown(*setup.MainCamera));
  EXPECT_FALSE(shown(*ambush.ArmyTruck));
  EXPECT_TRUE(shown(*ambush.EnemyStory));
  EXPECT_EQ(logs.count("horha"), 1);

  // Waits add up from the trigger: 2.9 s here and 3.1 s after the next one, which brackets the
  // sound's start at about 3 s.
  seconds(2.9);
  EXPECT_FALSE(comp(ambush.sound_Obj.get(), "AudioSource")->enabled());
  seconds(0.2);
  EXPECT_TRUE(comp(ambush.sound_Obj.get(), "AudioSource")->enabled());

  seconds(10);  // 13.1 s
  EXPECT_FALSE(shown(*ambush.Driverdown));
  EXPECT_TRUE(shown(*ambush.AttackStory));
  for (GameObject* e : enemies) EXPECT_FALSE(shown(*e));
  // By 13.1 s the wheels have stopped, the four enemies are hidden and just the last two doors, 8
  // and 9, are opening.
  for (GameObject* w : wheels) EXPECT_FALSE(w->getComponent<game::rotationfan>()->enabled());
  EXPECT_TRUE(setup.Doors[8]->getComponent<Animator>()->enabled());
  EXPECT_TRUE(setup.Doors[9]->getComponent<Animator>()->enabled());
  EXPECT_FALSE(setup.Doors[7]->getComponent<Animator>()->enabled());
  EXPECT_TRUE(ambush.BottomPlank->getComponent<Animator>()->enabled());
  EXPECT_TRUE(logs.contains("soldier1"));

  seconds(3);  // 16.1 s
  // Of the six figures, 4 and 5 are walking by now, while figure 3 must still be waiting.
  for (int i : {4, 5}) {
    GameObject* s = soldiers->children()[static_cast<size_t>(i)].get();
    EXPECT_TRUE(s->getComponent<WaypointPathFollower>()->enabled()) << i;
    EXPECT_TRUE(s->getComponent<Animator>()->enabled()) << i;
  }
  EXPECT_FALSE(soldiers->children()[3]->getComponent<WaypointPathFollower>()->enabled());
  EXPECT_TRUE(shown(*ambush.BottomPlank));
  EXPECT_EQ(ambush.camera->getComponent<game::tempo>()->target.get(), ambush.dummySol.get());
  // The match depends on case: "soldier1" was logged at 13.1 s, yet this must not be found until
  // the last step.
  EXPECT_FALSE(logs.contains("Soldier"));

  // With the next wait this brackets the last step between 19.9 s and 20.1 s, when the player's
  // soldier replaces the dummy and the truck is frozen.
  seconds(3.8);  // 19.9 s
  EXPECT_FALSE(logs.contains("Soldier"));
  seconds(0.2);
  EXPECT_TRUE(logs.contains("Soldier"));
  EXPECT_FALSE(shown(*ambush.pause));
  EXPECT_FALSE(shown(*ambush.reset));
  EXPECT_TRUE(shown(*ambush.Sol));
  EXPECT_FALSE(shown(*ambush.dummySol));
  EXPECT_TRUE(ambush.DummyTruck->getComponent<Rigidbody>()->isKinematic);
}

TEST_F(AmbushTest, ASecondSoldierStartsASecondCutSceneAlongsideTheFirst) {
  mover("Soldier", "fails", {0, 0, 0});
  world.runFrames(1);
  seconds(1);
  mover("Soldier2", "fails", {0, 0, 0});
  world.runFrames(1);
  EXPECT_EQ(logs.count("horha"), 2);
  // The first run is now at about 20.5 s and has logged its last step; the second began a second
  // later and stands at 19.5 s. One more second finishes it too, so neither run cancels or
  // restarts the other.
  seconds(19.5);
  EXPECT_EQ(logs.count("Soldier"), 1);
  seconds(1);
  EXPECT_EQ(logs.count("Soldier"), 2);
}

TEST_F(AmbushTest, TruckEntryPutsTheArmyTruckAtTheTriggerAndHandsTheControlsBack) {
  mover("Soldier", "fails", {0, 0, 0});
  world.runFrames(1);
  // Lets the 20 s cut-scene finish, so that the pause and reset objects are hidden before the
  // truck is entered.
  seconds(21);
  GameObject& entryObj = at(obj("TruckEntry"), {10, 0, 5});
  // The entry gets a position and a turn away from the defaults, since the army truck is expected
  // to take over both.
  entryObj.transform().setEulerAngles({0, 90, 0});
  triggerBox(entryObj, {3, 3, 3});
  auto& enter = entryObj.addComponent<game::carenter>();
  enter.carbutton = &obj("EnterButton", "Untagged", false);
  enter.playercanvas = &obj("PlayerCanvas");
  enter.particle = &obj("Particle");
  enter.GM_OBJ1 = &setup;
  GameObject& player = mover("Walker", "Player", {10, 0, 5});
  world.runFrames(2);
  EXPECT_TRUE(shown(*enter.carbutton));
  // Leaving the trigger has to hide the button again, so the walker is moved 20 units away, well
  // outside the box.
  player.transform().setPosition({30, 0, 5});
  world.runFrames(2);
  EXPECT_FALSE(shown(*enter.carbutton));

  // Hidden by hand, so that finding it shown below is the work of Truckenter.
  mission.btn_Paused->setActive(false);
  enter.Truckenter();
  EXPECT_TRUE(shown(*ambush.pause));
  EXPECT_TRUE(shown(*ambush.reset));
  EXPECT_TRUE(shown(*ambush.RccCanvas));
  EXPECT_TRUE(shown(*mission.btn_Paused));
  EXPECT_TRUE(shown(*mission.timebg));
  EXPECT_FALSE(shown(*enter.playercanvas));
  EXPECT_FALSE(shown(*enter.particle));
  // The trucks swap: the cut-scene had hidden this one, and the dummy that stood in for it now
  // goes.
  EXPECT_TRUE(shown(*ambush.ArmyTruck));
  EXPECT_FALSE(shown(*ambush.DummyTruck));
  EXPECT_TRUE(shown(*setup.MainCamera));
  EXPECT_FALSE(shown(*ambush.EnemyStory));
  EXPECT_FALSE(shown(*ambush.Soldier));
  EXPECT_FALSE(shown(*ambush.playersol));
  const Vector3 p = ambush.ArmyTruck->transform().position();
  // The truck stands where the entry trigger is, at x 10 and z 5, and has its 90 degree turn;
  // height is not compared.
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, 5, 1e-4);
  EXPECT_NEAR(ambush.ArmyTruck->transform().eulerAngles().y, 90, 1e-3);
}

}  // namespace
