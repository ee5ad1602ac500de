/*
 * Lets math tests compare vectors and rotations within a tolerance and print the operands on
 * failure. The stream operators come first because the assertion messages below use them.
 */
#pragma once
// Tolerant comparisons for math tests.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

// The tolerance bounds the length of the difference vector, not each component. A NaN distance
// compares false and so fails.
inline testing::AssertionResult near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  if (Vector3::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " is not near " << expected;
}

// Same rotation (q and -q are the same rotation).
inline testing::AssertionResult sameRotation(Quaternion a, Quaternion b, float toleranceDeg = 0.01f) {
  // The tolerance is in degrees.
  if (Quaternion::angle(a, b) <= toleranceDeg) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a << " and " << b << " differ by " << Quaternion::angle(a, b) << " degrees";
}

}  // namespace platform
