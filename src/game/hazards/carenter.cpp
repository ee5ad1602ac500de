/*
 * Shows the enter button to a player in the trigger, and in Truckenter() switches the scene from
 * walking back to driving. Nearly everything it switches belongs to EnemyAttack, GameDialogs or
 * Carcontrol. Each of these is tested for null, so when one is absent its steps are skipped and
 * the others still run.
 */
#include "game/hazards/carenter.h"

#include "game/common/story_steps.h"
#include "game/flow/game_dialogs.h"
#include "game/hazards/enemy_attack.h"
#include "game/transport/carcontrol.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/packages/minimap_controller.h"
#include "platform/physics/collider.h"

namespace game {

void carenter::onTriggerEnter(platform::Collider& other) {
  if (other.compareTag("Player")) setShown(carbutton, true);
}

void carenter::onTriggerExit(platform::Collider& other) {
  if (other.compareTag("Player")) setShown(carbutton, false);
}

void carenter::Truckenter() {
  EnemyAttack* ambush = EnemyAttack::instance;
  GameDialogs* dialogs = GameDialogs::instance;
  Carcontrol* setup = GM_OBJ1.get();
  if (ambush) {
    // Undoes the ambush: EnemyAttack hides RccCanvas when its trigger fires, and pause and reset
    // at the end of AttackScene().
    setShown(ambush->pause, true);
    setShown(ambush->reset, true);
    setShown(ambush->RccCanvas, true);
  }
  if (dialogs) {
    setShown(dialogs->btn_Paused, true);
    setShown(dialogs->timebg, true);
  }
  // The map is taken from Carcontrol::instance here, while GM_OBJ1 supplies the one shown further
  // down; the two coincide only if both name the same component. The map follows the entry at
  // index 1 of cars.
  if (Carcontrol* level = Carcontrol::instance; level && level->Minimap)
    if (auto* map = level->Minimap->getComponentInChildren<platform::MinimapController>(true))
      map->setTarget(entry(level->cars, 1));

  setShown(playercanvas, false);
  setShown(carbutton, false);
  if (dialogs) setShown(dialogs->highlighted_Area, false);
  // The on-foot package's aim marks.
  for (const char* mark : {"Crosshair", "HitMarker"})
    if (platform::GameObject* g = world().find(mark, true)) g->setActive(false);

  if (setup) setShown(setup->Minimap, true);
  if (ambush) {
    // The army truck, hidden since the start of AttackScene(), replaces the dummy and is moved to
    // this trigger's own position and rotation, so the placing of this object decides where the
    // drive goes on.
    setShown(ambush->ArmyTruck, true);
    setShown(ambush->DummyTruck, false);
    if (platform::GameObject* truck = ambush->ArmyTruck.get())
      truck->transform().setPositionAndRotation(transform().position(), transform().rotation());
    setShown(ambush->EnemyStory, false);
    setShown(ambush->SolCam, false);
    setShown(ambush->Soldier, false);
  }
  // AttackScene() switched this camera off; it comes back after SolCam has been hidden above.
  if (setup) setShown(setup->MainCamera, true);
  if (ambush) setShown(ambush->playersol, false);
  setShown(particle, false);
}

}  // namespace game

using game::carenter;
REGISTER_COMPONENT(carenter, platform::Component) {
  t.field("carbutton", &carenter::carbutton)
      .field("particle", &carenter::particle)
      .field("playercanvas", &carenter::playercanvas)
      .field("GM_OBJ1", &carenter::GM_OBJ1)
      .operation("Truckenter", &carenter::Truckenter);
}
