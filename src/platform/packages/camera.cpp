/*
 * Registers the lens fields under their string names; the camera has no behaviour here.
 */
#include "platform/packages/camera.h"

#include "platform/core/type_registry.h"

using platform::Camera;
REGISTER_COMPONENT(Camera, platform::Component) {
  t.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane);
}
