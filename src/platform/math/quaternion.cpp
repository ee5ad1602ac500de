/*
 * Builds rotations from angles, axes and directions, reads them back, and interpolates between
 * them. Most constructors end in angleAxis(), fromBasis() or normalized(), which deliver unit
 * quaternions. Because q and -q are the same rotation, the code that measures or blends rotations
 * first chooses the sign that gives the shorter way. Degenerate input such as a zero axis or
 * direction falls back to identity, and cosines are clamped before acos or asin, since rounding
 * can push them just past 1.
 */
#include "platform/math/quaternion.h"

#include <cmath>

namespace platform {

namespace {

// Rotation from an orthonormal basis given as the images of x, y and z.
Quaternion fromBasis(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis) {
  // Matrix element (row, column): column c is the image of axis c.
  const float m00 = xAxis.x, m01 = yAxis.x, m02 = zAxis.x;
  const float m10 = xAxis.y, m11 = yAxis.y, m12 = zAxis.y;
  const float m20 = xAxis.z, m21 = yAxis.z, m22 = zAxis.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch takes the root for a component that is well away from zero, because the others are
  // divided by it; s is four times that component. A half turn about y has trace -1 and w = 0, so
  // it takes the m11 branch with s = 4 and gives (0, 1, 0, 0).
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

float wrapDegrees(double deg) {
  double r = std::fmod(deg, 360.0);
  // fmod keeps the sign of its first argument, so -90 arrives here unchanged and becomes 270.
  if (r < 0.0) r += 360.0;
  // Values a hair below 360 would print as 360 in float.
  const float f = static_cast<float>(r);
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

// eulerAngles() takes apart exactly this product, so the order must change in both or in neither.
Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
  const Quaternion qx = angleAxis(xDeg, Vector3::right());
  const Quaternion qy = angleAxis(yDeg, Vector3::up());
  const Quaternion qz = angleAxis(zDeg, Vector3::forward());
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  const double x2 = q.x, y2 = q.y, z2 = q.z, w2 = q.w;
  // Elements of the rotation matrix R = Ry * Rx * Rz.
  const double m01 = 2.0 * (x2 * y2 - w2 * z2);
  const double m00 = 1.0 - 2.0 * (y2 * y2 + z2 * z2);
  const double m02 = 2.0 * (x2 * z2 + w2 * y2);
  const double m10 = 2.0 * (x2 * y2 + w2 * z2);
  const double m11 = 1.0 - 2.0 * (x2 * x2 + z2 * z2);
  const double m12 = 2.0 * (y2 * z2 - w2 * x2);
  const double m22 = 1.0 - 2.0 * (x2 * x2 + y2 * y2);
  // In this order m12 is -sin(x) alone.
  const double sinX = std::fmax(-1.0, std::fmin(1.0, -m12));
  const double toDeg = 180.0 / 3.14159265358979323846;
  double ex = std::asin(sinX) * toDeg;
  double ey, ez;
  // cos(x) is a common factor of both arguments in each atan2 and cancels out. Within about 0.06
  // degrees of the poles it is too small to give reliable angles.
  if (std::fabs(sinX) < 0.9999995) {
    ey = std::atan2(m02, m22) * toDeg;
    ez = std::atan2(m10, m11) * toDeg;
  } else {
    // Gimbal lock: only y - z (x = 90) or y + z (x = -90) is defined; put it all in y.
    ex = sinX > 0 ? 90.0 : -90.0;
    // euler(90, 30, 10) therefore reads back as about (90, 20, 0).
    ey = std::atan2(sinX * m01, m00) * toDeg;
    ez = 0.0;
  }
  return {wrapDegrees(ex), wrapDegrees(ey), wrapDegrees(ez)};
}

Quaternion Quaternion::angleAxis(float deg, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n == Vector3::zero()) return identity();
  const float half = deg * mathf::deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::toAngleAxis(float& deg, Vector3& axis) const {
  Quaternion q = normalized();
  // Keeps the angle within 180 degrees: 270 about y comes back as 90 about -y.
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  const float s = std::sqrt(mathf::max(0.0f, 1.0f - q.w * q.w));
  deg = 2.0f * std::acos(mathf::clamp(q.w, -1.0f, 1.0f)) * mathf::rad2Deg;
  // s is the sine of half the angle; near zero the axis is undefined, so x stands in.
  axis = s > 1e-6f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right();
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
  const Vector3 zAxis = forward.normalized();
  if (zAxis == Vector3::zero()) return identity();
  const Vector3 xAxis = Vector3::cross(up, zAxis).normalized();
  // up is zero or parallel to forward, so it cannot fix the roll.
  if (xAxis == Vector3::zero()) return fromToRotation(Vector3::forward(), zAxis);
  const Vector3 yAxis = Vector3::cross(zAxis, xAxis);
  return fromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return identity();
  const float d = Vector3::dot(a, b);
  if (d < -0.999999f) {
    // Opposite directions: half a turn about any axis perpendicular to from.
    Vector3 axis = Vector3::cross(Vector3::right(), a);
    // from lies along x, which made the first cross product vanish.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
    return angleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::cross(a, b);
  // For unit vectors this is the half-angle quaternion times 2 * cos(half), so normalising
  // finishes it without trigonometry. The factor vanishes for opposite directions, hence the
  // branch above.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::inverse(Quaternion q) {
  const float n = dot(q, q);
  if (n == 0.0f) return identity();
  // Dividing by the squared length makes this a true inverse for non-unit quaternions too.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
  const float d = mathf::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
  // Rotations less than about 0.16 degrees apart count as equal.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * mathf::rad2Deg;
}

Quaternion Quaternion::normalized() const {
  const float n = std::sqrt(dot(*this, *this));
  if (n < 1e-12f) return identity();
  return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }

Quaternion Quaternion::lerpUnclamped(Quaternion a, Quaternion b, float t) {
  // Negating b keeps its rotation but puts it on the same side as a, so the blend takes the
  // shorter way.
  if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) { return slerpUnclamped(a, b, mathf::clamp01(t)); }

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = a.normalized();
  b = b.normalized();
  float d = dot(a, b);
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Also avoids dividing by a sine close to zero below.
  if (d > 0.9995f) return lerpUnclamped(a, b, t);  // nearly equal: lerp is exact enough
  const float theta = std::acos(d);
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float total = angle(from, to);
  // Also covers the tiny angles that angle() reports as 0, so the result lands exactly on to.
  if (total == 0.0f) return to;
  // With 40 degrees to go and a limit of 10, t is 0.25. A negative limit turns away from to.
  return slerpUnclamped(from, to, mathf::min(1.0f, maxDegrees / total));
}

}  // namespace platform
