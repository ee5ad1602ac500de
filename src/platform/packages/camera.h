#pragma once
// A camera's lens: field of view and clip planes. Its pose is its object's transform; the
// window build renders through the active camera tagged "MainCamera".
#include "platform/core/component.h"

namespace platform {

class Camera : public Component {
 public:
  float fieldOfView = 60;     // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
};

}  // namespace platform
