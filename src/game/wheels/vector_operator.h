#pragma once
// Positions in an object's frame by its axes only (rotation, no scale): the components of p's
// offset from T along T's right, up and forward axes, and back.
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

namespace game::VectorOperator {

platform::Vector3 getLocalPosition(const platform::Transform& t, platform::Vector3 worldPosition);
platform::Vector3 getWordPosition(const platform::Transform& t, platform::Vector3 localPosition);

}  // namespace game::VectorOperator
