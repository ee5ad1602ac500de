/*
 * Plays the cut-scene as one routine that switches prepared objects on and off between waits. Its
 * stages fall at 0, 3, 13, 16 and 20 s after the start: the truck gives way to the enemies, the
 * sound comes on, the dummy truck opens up, the soldiers walk, and the player's soldier takes
 * over. onTriggerEnter() aims the two watching figures and hides the driving controls before it
 * starts the routine.
 */
#include "game/hazards/enemy_attack.h"

#include "game/common/story_steps.h"
#include "game/common/vehicle_body.h"
#include "game/transport/carcontrol.h"
#include "game/transport/rotationfan.h"
#include "game/transport/tempo.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace game {

void EnemyAttack::awake() {
  // The first instance to wake keeps the place; a later one leaves it alone and, by the test in
  // onDestroy(), cannot clear it either.
  if (!instance) instance = this;
}

void EnemyAttack::onDestroy() {
  if (instance == this) instance = nullptr;
}

void EnemyAttack::setLookTarget(platform::GameObject* figure, platform::GameObject* target) {
  if (!figure) return;
  // A figure without a tempo component is left as it is.
  if (auto* look = figure->getComponent<tempo>()) look->target = target;
}

void EnemyAttack::onTriggerEnter(platform::Collider& other) {
  if (!other.compareTag("fails")) return;
  setLookTarget(entry(soll, 0), DummyTruck.get());
  setLookTarget(entry(soll, 1), DummyTruck.get());
  setShown(Driverdown, true);
  setShown(RccCanvas, false);
  startRoutine("AttackScene");
}

platform::Routine EnemyAttack::AttackScene() {
  Carcontrol* setup = GM_OBJ.get();
  // Stays off beyond the end of this routine; carenter::Truckenter() shows it again, together with
  // ArmyTruck.
  if (setup) setShown(setup->MainCamera, false);
  setShown(ArmyTruck, false);
  setShown(EnemyStory, true);
  log("horha");
  co_await platform::seconds(3);

  enableComponent(sound_Obj.get(), "AudioSource");
  co_await platform::seconds(10);

  setShown(Driverdown, false);
  setShown(AttackStory, true);
  // The first four entries include the two figures that onTriggerEnter() turned towards the dummy
  // truck.
  for (int i = 0; i < 4; ++i) setShownAt(soll, i, false);
  // Switches off the rotationfan on up to six wheels; missing entries and wheels without that
  // component are passed over.
  for (int i = 0; i < 6; ++i)
    if (platform::GameObject* wheel = entry(wheelmodels, i))
      if (auto* spin = wheel->getComponent<rotationfan>()) spin->setEnabled(false);
  // Read afresh after each wait that comes before its use, because the component may have gone
  // while the routine was suspended.
  setup = GM_OBJ.get();
  if (setup) {
    // Doors 8 and 9 are fixed places in the Carcontrol list, as are soldiers 4 and 5 below, so
    // reordering those lists changes who and what moves here.
    enableAnimator(entry(setup->Doors, 8));
    enableAnimator(entry(setup->Doors, 9));
  }
  log("soldier1");
  enableAnimator(BottomPlank.get());
  // Gives the door and plank animations 3 s before the soldiers start to walk.
  co_await platform::seconds(3);

  setup = GM_OBJ.get();
  startWalking(fieldEntry(setup, "Sol_dummy", 4));
  startWalking(fieldEntry(setup, "Sol_dummy", 5));
  setShown(BottomPlank, true);
  setVehicleKinematic(DummyTruck.get(), true);
  // Turns the scene's camera to dummySol for the last 4 s, before that figure is hidden.
  if (platform::GameObject* cam = camera.get()) setLookTarget(cam, dummySol.get());
  co_await platform::seconds(4);

  setShown(pause, false);
  setShown(reset, false);
  // Sol appears and dummySol goes with no wait between them, so the exchange falls within one step
  // of the routine.
  setShown(Sol, true);
  setShown(dummySol, false);
  log("Soldier");
}

}  // namespace game

using game::EnemyAttack;
REGISTER_COMPONENT(EnemyAttack, platform::Component) {
  t.field("ArmyTruck", &EnemyAttack::ArmyTruck)
      .field("DummyTruck", &EnemyAttack::DummyTruck)
      .field("EnemyStory", &EnemyAttack::EnemyStory)
      .field("AttackStory", &EnemyAttack::AttackStory)
      .field("camera", &EnemyAttack::camera)
      .field("Driverdown", &EnemyAttack::Driverdown)
      .field("GM_OBJ", &EnemyAttack::GM_OBJ)
      .field("RccCanvas", &EnemyAttack::RccCanvas)
      .field("PlayerCanvas", &EnemyAttack::PlayerCanvas)
      .field("Soldier", &EnemyAttack::Soldier)
      .field("SolCam", &EnemyAttack::SolCam)
      .field("Sol", &EnemyAttack::Sol)
      .field("dummySol", &EnemyAttack::dummySol)
      .field("playersol", &EnemyAttack::playersol)
      .field("BottomPlank", &EnemyAttack::BottomPlank)
      .field("wheelmodels", &EnemyAttack::wheelmodels)
      .field("sound_Obj", &EnemyAttack::sound_Obj)
      .field("pause", &EnemyAttack::pause)
      .field("reset", &EnemyAttack::reset)
      .field("soll", &EnemyAttack::soll)
      .field("Player", &EnemyAttack::Player)
      .field("Player1", &EnemyAttack::Player1)
      .field("UIcanvas", &EnemyAttack::UIcanvas)
      .field("NPCSpawner", &EnemyAttack::NPCSpawner)
      .routine("AttackScene", &EnemyAttack::AttackScene);
}
