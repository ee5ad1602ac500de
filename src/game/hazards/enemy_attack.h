#pragma once
// The ambush cut-scene: a soldier figure tagged "fails" reaching the trigger stops the army
// truck, the enemies take the driver out, the soldiers jump off the dummy truck and the player
// goes on on foot. The truck re-entry reads the scene's instance.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/run_static.h"

namespace game {

class Carcontrol;

class EnemyAttack : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef ArmyTruck, DummyTruck, EnemyStory, AttackStory, camera, Driverdown;
  platform::Ref<Carcontrol> GM_OBJ;
  ObjectRef RccCanvas, PlayerCanvas, Soldier, SolCam, Sol, dummySol, playersol, BottomPlank, sound_Obj, pause, reset;
  std::vector<ObjectRef> wheelmodels, soll;
  ObjectRef Player, Player1, UIcanvas, NPCSpawner;

  static inline platform::RunStatic<EnemyAttack*> instance{nullptr};

  void awake() override;
  void onDestroy() override;
  void onTriggerEnter(platform::Collider& other) override;
  platform::Routine AttackScene();

 private:
  void setLookTarget(platform::GameObject* figure, platform::GameObject* target);
};

}  // namespace game
