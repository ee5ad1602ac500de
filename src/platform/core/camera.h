#pragma once
// A camera: its pose comes from its object's transform; it looks along the transform's forward
// (+z) with a vertical field of view in degrees between its clip planes. The main camera is the
// enabled camera on the active object tagged "MainCamera".
#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace platform {

class World;

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // cameras with a higher depth draw on top
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

  // The enabled camera on the first active object tagged "MainCamera" that has one; else null.
  static Camera* main(World& world);
  // The camera the screen shows: every enabled camera on an active object draws in order of
  // depth, each clearing the screen, so the one with the highest depth is what is seen; at equal
  // depth a camera that is not the main one (a cut-scene's) draws after the main one. Null when
  // there is no camera.
  static Camera* shown(World& world);

  // World to OpenGL eye space, and eye to clip space for a viewport of this aspect (w / h).
  Matrix4x4 viewMatrix() const;
  Matrix4x4 projectionMatrix(float aspect) const;

  // A world point on a screen of width x height pixels: x, y in pixels from the bottom left,
  // z the distance in front of the camera along its forward axis (negative: behind it).
  Vector3 worldToScreenPoint(Vector3 world, float screenWidth, float screenHeight) const;
};

}  // namespace platform
