/*
 * Switches a shared scene to the level stored in "CurrentLevel". awake checks that the scene is
 * wired up with a vehicle and complete sets; showLevel then picks one set, places the vehicle at
 * its start, and passes the level's speed, destination and time limit to the components that use
 * them.
 */
#include "game/flow/level_sets.h"

#include <string>

#include "game/common/scene_contract.h"
#include "game/common/scene_objects.h"
#include "game/flow/time_controller.h"
#include "game/transport/target_pod.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/packages/vehicle_drive.h"

namespace game {

using platform::GameObject;

void LevelSets::awake() {
  SceneContract contract(*this);
  contract.require("vehicle", static_cast<bool>(vehicle));
  for (size_t i = 0; i < sets.size(); ++i) {
    GameObject* set = sets[i].get();
    const std::string name = "sets[" + std::to_string(i) + "]";
    contract.require(name, set != nullptr);
    if (set)
      contract.require(name + " with children Start and Destination", set->find("Start") && set->find("Destination"));
  }
}

void LevelSets::showLevel() {
  const int level = world().prefs().getInt("CurrentLevel");
  const int index = level - firstLevel;
  // With firstLevel 6, level 8 gives index 2, while level 3 gives -1 and leaves the scene
  // untouched, as does a level past the last set.
  if (index < 0 || index >= static_cast<int>(sets.size())) return;
  const size_t i = static_cast<size_t>(index);
  for (size_t k = 0; k < sets.size(); ++k) setShown(sets[k], k == i);
  GameObject* set = sets[i].get();
  GameObject* car = vehicle.get();
  // By this point the sets are already switched; a missing set or vehicle skips only the vehicle,
  // arrow and timer steps.
  if (!set || !car) return;
  log("Level set " + std::to_string(level));
  const platform::Transform& start = set->find("Start")->transform();
  // Placed before it is activated, so a hidden vehicle first appears at the start point.
  car->transform().setPositionAndRotation(start.position(), start.rotation());
  car->setActive(true);
  if (auto* drive = car->getComponent<platform::VehicleDrive>(); drive && i < topSpeeds.size())
    drive->maxSpeed = topSpeeds[i];
  if (auto* arrow = car->getComponentInChildren<TargetPod>(true)) arrow->setarowtarget(set->find("Destination"));
  if (i < timeLimits.size())
    if (auto* timer = componentOnTagged<TimeController>(world(), "MainCamera"))
      if (platform::Scene* scene = gameObject().scene(); scene && scene->buildIndex() >= 0) {
        const size_t at = static_cast<size_t>(scene->buildIndex());
        // The timer's list is indexed by the scene's build index, not by level, so levels sharing
        // this scene share one slot and it is rewritten for each. At build index 4, a list of 2
        // grows to 5 entries, and the new slots 2 and 3 receive this limit too.
        if (timer->timeToCompleteLevels.size() <= at) timer->timeToCompleteLevels.resize(at + 1, timeLimits[i]);
        timer->timeToCompleteLevels[at] = timeLimits[i];
      }
}

}  // namespace game

using game::LevelSets;
REGISTER_COMPONENT(LevelSets, platform::Component) {
  t.field("firstLevel", &LevelSets::firstLevel)
      .field("sets", &LevelSets::sets)
      .field("vehicle", &LevelSets::vehicle)
      .field("topSpeeds", &LevelSets::topSpeeds)
      .field("timeLimits", &LevelSets::timeLimits)
      .operation("showLevel", &LevelSets::showLevel);
}
