#pragma once
// The keys of a clip or an animator state: local poses of the animated object at points of the
// clip's time, as the scene describes them:
//   "keys": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 2, "rotation": [0, 90, 0], "position": [0, 0, 1]}]
// Position and rotation (Euler degrees) are each optional; between two keys that both give one,
// it is interpolated linearly (rotations through the shortest way); before the first and after
// the last key, that key holds. A channel no key gives is left as the object has it.
#include <optional>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

class Transform;

struct Keyframe {
  float time = 0;
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
};

struct Keyframes {
  std::vector<Keyframe> keys;  // in time order

  bool empty() const { return keys.empty(); }
  // Sets the local pose of `target` at clip time `t`.
  void apply(float t, Transform& target) const;

  // Reads a "keys" list; `where` names the clip or state in the error.
  static void read(const nlohmann::json& j, Keyframes& out, const LoadContext& ctx, const std::string& where);
  nlohmann::json write() const;
};

}  // namespace platform
