/*
 * Each update moves the object towards the waypoint at `current` by at most `speed` times the
 * frame time, and advances the index on arrival, so one frame passes no more than one point.
 */
#include "platform/packages/waypoint_path_follower.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/vector3.h"

namespace platform {

void WaypointPathFollower::update() {
  if (paused || waypoints.empty()) return;
  const int count = static_cast<int>(waypoints.size());
  if (current >= count) {
    if (!loop) return;
    current = 0;
  }
  GameObject* point = waypoints[static_cast<size_t>(current)].get();
  // A reference that yields no object uses up one frame without movement, then the walk goes on to
  // the next point.
  if (!point) {
    ++current;
    return;
  }
  Transform& t = transform();
  const Vector3 target = point->transform().position();
  const float step = speed * static_cast<float>(world().time().deltaTime());
  const Vector3 next = Vector3::moveTowards(t.position(), target, step);
  // With y zeroed the object turns without pitching; on the arriving step the heading is about
  // zero and the old rotation stays.
  const Vector3 heading{target.x - next.x, 0, target.z - next.z};
  t.setPosition(next);
  if (faceDirection && heading.sqrMagnitude() > 1e-6f) t.setRotation(Quaternion::lookRotation(heading));
  if (Vector3::distance(next, target) < 1e-3f) ++current;
}

}  // namespace platform

using platform::WaypointPathFollower;
REGISTER_COMPONENT(WaypointPathFollower, platform::Component) {
  t.field("waypoints", &WaypointPathFollower::waypoints)
      .field("speed", &WaypointPathFollower::speed)
      .field("loop", &WaypointPathFollower::loop)
      .field("faceDirection", &WaypointPathFollower::faceDirection)
      .field("paused", &WaypointPathFollower::paused)
      .operation("Pause", &WaypointPathFollower::Pause)
      .operation("Resume", &WaypointPathFollower::Resume);
}
