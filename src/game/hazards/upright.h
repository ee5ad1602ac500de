#pragma once
// How upright an object stands: its up axis . world up (1 upright, 0 on its side, -1 on its roof),
// and the thresholds of the crash recovery.
#include "platform/core/transform.h"

namespace game::upright {

inline constexpr float kOverturned = 0.2f;  // below: lying on its side or roof
inline constexpr float kStanding = 0.5f;    // above: upright enough to be a checkpoint

inline float of(const platform::Transform& t) { return platform::Vector3::dot(t.up(), platform::Vector3::up()); }

}  // namespace game::upright
