#pragma once
// The levels of a shared level scene beyond those the level set-up controller switches (levels
// 6 to 15 of "final"): each level has a set of objects (its route: the destination, traffic,
// barriers), hidden in the scene, with a child "Start" where the level's vehicle sets off and a
// child "Destination". When the mission starts (the intro's start button) the set of the level
// in "CurrentLevel" is shown, the vehicle is shown at its start point (position and heading), its
// top speed and the level's time limit are those of the level, and the vehicle's guidance arrow
// points at the destination. Other levels change nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class LevelSets : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  int firstLevel = 6;            // the level of sets[0]
  std::vector<ObjectRef> sets;   // one per level from firstLevel on
  ObjectRef vehicle;             // the player's vehicle of every set
  std::vector<float> topSpeeds;  // metres per second, per set (none: the vehicle's own)
  std::vector<int> timeLimits;   // seconds, per set (none: the scene's limit)

  void awake() override;
  // Switches the scene into the level in "CurrentLevel" (nothing when that level has no set).
  void showLevel();
};

}  // namespace game
