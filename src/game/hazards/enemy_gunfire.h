#pragma once
// The enemies' shooting on the on-foot scenes: while this object is shown, every `interval`
// seconds each shown shooter fires at `target`: a `bullet` leaves its muzzle towards the target,
// and a target within `range` is hit for `damage` off its PlayerHealth. When the health is gone
// the target's first-person walker dies, whose death handler fails the mission.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"

namespace game {

class EnemyGunfire : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> shooters;
  platform::Ref<platform::GameObject> target;
  platform::PrefabRef bullet;
  float interval = 1;  // seconds between two volleys
  float damage = 10;   // health per hit
  float range = 25;    // metres

  // State.
  float sinceVolley = 0;
  int hits = 0;

  void onEnable() override;
  void update() override;

 private:
  void volley();
};

}  // namespace game
