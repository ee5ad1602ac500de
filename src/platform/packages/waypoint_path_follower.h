#pragma once
// The waypoint package's path follower: while enabled and not paused it walks its object from
// point to point along `waypoints` at `speed` units per second, turning to face the next point.
// At the last point it stops, or starts over from the first when `loop` is set. Scenes add it
// disabled and enable it to start the walk.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class WaypointPathFollower : public Component {
 public:
  std::vector<Ref<GameObject>> waypoints;
  float speed = 2;
  bool loop = false;
  bool faceDirection = true;
  // State.
  int current = 0;
  bool paused = false;

  void Pause() { paused = true; }
  void Resume() { paused = false; }
  bool finished() const { return !loop && current >= static_cast<int>(waypoints.size()); }
  void update() override;
};

}  // namespace platform
