/*
 * Picks cameras by walking the world's objects and turns a camera's pose and lens into matrices.
 * Projecting a point runs it through the view matrix, then the projection, then the divide by w
 * and the scaling to pixels.
 */
#include "platform/core/camera.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

REGISTER_COMPONENT(Camera, Component) {
  t.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane)
      .field("depth", &Camera::depth)
      .field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main(World& world) {
  Camera* found = nullptr;
  world.forEachObject([&found](GameObject& g) {
    // The walk is not cut short, so this test makes the remaining visits do nothing once a camera
    // is found.
    if (found || !g.activeInHierarchy() || !g.compareTag("MainCamera")) return;
    for (const auto& c : g.components())
      if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && !cam->destroyed() && cam->enabled()) {
        found = cam;
        return;
      }
  });
  return found;
}

Camera* Camera::shown(World& world) {
  Camera* best = nullptr;
  bool bestIsMain = false;
  world.forEachObject([&](GameObject& g) {
    if (!g.activeInHierarchy()) return;
    const bool isMain = g.compareTag("MainCamera");
    for (const auto& c : g.components()) {
      auto* cam = dynamic_cast<Camera*>(c.get());
      if (!cam || cam->destroyed() || !cam->enabled()) continue;
      // At equal depth a later camera wins unless it is the main one and the best so far is not.
      // Main and cut-scene cameras therefore give the same result in either visiting order.
      if (!best || cam->depth > best->depth || (cam->depth == best->depth && (bestIsMain || !isMain))) {
        best = cam;
        bestIsMain = isMain;
      }
    }
  });
  return best;
}

Matrix4x4 Camera::viewMatrix() const {
  const Transform& t = transform();
  return Matrix4x4::view(t.position(), t.rotation());
}

Matrix4x4 Camera::projectionMatrix(float aspect) const {
  return Matrix4x4::perspective(fieldOfView, aspect > 0 ? aspect : 1.0f, nearClipPlane, farClipPlane);
}

Vector3 Camera::worldToScreenPoint(Vector3 world, float screenWidth, float screenHeight) const {
  Vector3 eye = viewMatrix().multiplyPoint3x4(world);
  float distance = -eye.z;  // OpenGL eye space looks down -z
  Vector4 clip =
      projectionMatrix(screenHeight > 0 ? screenWidth / screenHeight : 1.0f) * Vector4{eye.x, eye.y, eye.z, 1};
  // Avoids dividing by zero for a point level with the camera.
  float w = clip.w != 0 ? clip.w : 1e-6f;
  float nx = clip.x / w, ny = clip.y / w;
  // Maps -1..1 to the screen: nx 0.5 at width 800 gives 600.
  return {(nx * 0.5f + 0.5f) * screenWidth, (ny * 0.5f + 0.5f) * screenHeight, distance};
}

}  // namespace platform
