#pragma once
// A 4x4 matrix stored column-major (m[column * 4 + row]), acting on column vectors:
// (a * b) * v == a * (b * v). trs() and friends work in the engine's left-handed space;
// perspective() and lookAt() build the renderer's matrices in OpenGL's right-handed eye and
// clip spaces (see there).
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 zero() { return {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}; }

  constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
  constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
  constexpr Vector4 column(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
  constexpr Vector4 row(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
  constexpr void setColumn(int c, Vector4 v) {
    m[c * 4] = v.x;
    m[c * 4 + 1] = v.y;
    m[c * 4 + 2] = v.z;
    m[c * 4 + 3] = v.w;
  }

  static Matrix4x4 translate(Vector3 t);
  static Matrix4x4 rotation(Quaternion q);  // q of unit length
  static Matrix4x4 scale(Vector3 s);
  // Scale first, then rotate, then translate.
  static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);

  Matrix4x4 transpose() const;
  float determinant() const;
  // The inverse; a singular matrix gives the zero matrix.
  Matrix4x4 inverse() const;

  // Full projective transform of a point (divides by w).
  Vector3 multiplyPoint(Vector3 p) const;
  // Affine transform of a point (the bottom row is taken as 0 0 0 1).
  Vector3 multiplyPoint3x4(Vector3 p) const;
  // Transforms a direction (no translation).
  Vector3 multiplyVector(Vector3 v) const;

  // OpenGL projection: from right-handed eye space (camera looking down -z) to clip space with
  // depth in [-1, 1]. fovYDeg is the full vertical field of view in degrees.
  static Matrix4x4 perspective(float fovYDeg, float aspect, float near, float far);
  // View matrix of a camera at position with the given rotation (its forward is +z in our
  // left-handed world): world to OpenGL right-handed eye space, so the camera looks down -z.
  static Matrix4x4 view(Vector3 position, Quaternion rotation);
  // The view matrix of a camera at eye looking at target, keeping up (see view()).
  static Matrix4x4 lookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);  // exact
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace platform
