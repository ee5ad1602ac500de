/*
 * Builds, combines, inverts and applies 4x4 matrices. The builders start from the default identity
 * or from zero() and fill in only the elements that differ, addressing them by row and column,
 * while the cofactor code and multiplyPoint3x4() index the column-major array directly. Both ways
 * of indexing depend on the same layout, so it cannot be changed in one place alone. The camera
 * functions chain together: lookAt() gets a rotation from the quaternion code and hands it to
 * view(), whose eye space is the one perspective() expects.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>

namespace platform {

// Element (row, c) is row `row` of a times column c of b, so the order of the operands matters:
// translate(t) * scale(s) scales first.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r = Matrix4x4::zero();
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, c);
      r(row, c) = sum;
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    if (a.m[i] != b.m[i]) return false;
  }
  return true;
}

Matrix4x4 Matrix4x4::translate(Vector3 t) {
  Matrix4x4 r;
  r(0, 3) = t.x;
  r(1, 3) = t.y;
  r(2, 3) = t.z;
  return r;
}

// The columns of a rotation matrix are the images of the x, y and z axes, so rotating the three
// unit vectors gives the matrix without expanding the quaternion.
Matrix4x4 Matrix4x4::rotation(Quaternion q) {
  Matrix4x4 r;
  r.setColumn(0, Vector4::fromVector3(q * Vector3::right()));
  r.setColumn(1, Vector4::fromVector3(q * Vector3::up()));
  r.setColumn(2, Vector4::fromVector3(q * Vector3::forward()));
  return r;
}

Matrix4x4 Matrix4x4::scale(Vector3 s) {
  Matrix4x4 r;
  r(0, 0) = s.x;
  r(1, 1) = s.y;
  r(2, 2) = s.z;
  return r;
}

// Equals translate * rotation * scale without the two matrix products: scaling first just
// stretches each rotated axis by its own factor.
Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion rot, Vector3 s) {
  Matrix4x4 r;
  r.setColumn(0, Vector4::fromVector3(rot * Vector3::right() * s.x));
  r.setColumn(1, Vector4::fromVector3(rot * Vector3::up() * s.y));
  r.setColumn(2, Vector4::fromVector3(rot * Vector3::forward() * s.z));
  r.setColumn(3, Vector4::fromVector3(position, 1.0f));
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) r(row, c) = (*this)(c, row);
  }
  return r;
}

namespace {

// Cofactors of a 4x4 matrix (column-major), after the classic expansion by 2x2 minors.
struct Cofactors {
  // The adjugate, that is the cofactors already transposed, so that dividing by det gives the
  // inverse.
  float inv[16];
  float det;
};

Cofactors cofactors(const float* a) {
  Cofactors c{};
  float* inv = c.inv;
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // Expands along the first column of the matrix, a[0] to a[3]. Its cofactors sit in the first row
  // of the adjugate, which is indices 0, 4, 8 and 12 in this layout.
  c.det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  return c;
}

}  // namespace

float Matrix4x4::determinant() const { return cofactors(m).det; }

Matrix4x4 Matrix4x4::inverse() const {
  const Cofactors c = cofactors(m);
  // Compares with exactly zero instead of a tolerance, because small scales have tiny determinants
  // and are still invertible: a uniform scale of 0.01 gives about 1e-6. An overflowed or NaN
  // determinant also gives the zero matrix.
  if (c.det == 0.0f || !std::isfinite(c.det)) return zero();
  Matrix4x4 r;
  const float invDet = 1.0f / c.det;
  for (int i = 0; i < 16; ++i) r.m[i] = c.inv[i] * invDet;
  return r;
}

// With a perspective() matrix w is the point's distance in front of the camera, so a point at
// eye-space z = -5 is divided by 5.
Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
  const Vector4 v = *this * Vector4::fromVector3(p, 1.0f);
  return v.xyz() / v.w;
}

// Elements 12 to 14 are the translation column. Skipping the division makes this right for trs()
// matrices but not for projections.
Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const { return multiplyVector(p) + Vector3{m[12], m[13], m[14]}; }

// Keeps the matrix's scale, so the result of a unit direction need not have unit length.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::perspective(float fovYDeg, float aspect, float near, float far) {
  // Cotangent of half the field of view: 90 degrees gives about 1, and a narrower angle gives a
  // larger value and so a larger image.
  const float f = 1.0f / std::tan(fovYDeg * mathf::deg2Rad * 0.5f);
  Matrix4x4 r = zero();
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // These two terms map z = -near to -1 and z = -far to 1 after the division by w. With near 1 and
  // far 3 they are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3. near and far must
  // differ.
  r(2, 2) = (far + near) / (near - far);
  r(2, 3) = 2.0f * far * near / (near - far);
  // Copies -z into w, which makes distant points shrink when divided.
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::view(Vector3 position, Quaternion rot) {
  // Rows are the camera's axes; the forward row is negated to turn our left-handed camera
  // frame into OpenGL's right-handed one.
  const Vector3 x = rot * Vector3::right();
  const Vector3 y = rot * Vector3::up();
  const Vector3 z = -(rot * Vector3::forward());
  Matrix4x4 r;
  const Vector3 axes[3] = {x, y, z};
  for (int row = 0; row < 3; ++row) {
    r(row, 0) = axes[row].x;
    r(row, 1) = axes[row].y;
    r(row, 2) = axes[row].z;
    // Moves the camera's position to the origin. For an unrotated camera at (0, 0, -10) the last
    // row's term is -10, so the world origin lands at eye-space z = -10, in front of the camera.
    r(row, 3) = -Vector3::dot(axes[row], position);
  }
  return r;
}

// If eye equals target the direction is zero and lookRotation() falls back to the identity
// rotation.
Matrix4x4 Matrix4x4::lookAt(Vector3 eye, Vector3 target, Vector3 up) {
  return view(eye, Quaternion::lookRotation(target - eye, up));
}

}  // namespace platform
