/*
 * Converts points between world space and a transform's axes; each function undoes the other
 * because the axes are perpendicular and of unit length.
 */
#include "game/wheels/vector_operator.h"

namespace game::VectorOperator {

using platform::Vector3;

Vector3 getLocalPosition(const platform::Transform& t, Vector3 p) {
  Vector3 d = p - t.position();
  return {Vector3::dot(d, t.right()), Vector3::dot(d, t.up()), Vector3::dot(d, t.forward())};
}

Vector3 getWordPosition(const platform::Transform& t, Vector3 l) {
  return t.position() + t.right() * l.x + t.up() * l.y + t.forward() * l.z;
}

}  // namespace game::VectorOperator
