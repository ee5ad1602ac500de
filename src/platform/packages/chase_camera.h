#pragma once
// The vehicle-physics package's chase camera: after every frame it places its object behind and
// above the vehicle it chases, turning with the vehicle's heading, and looks at it. The camera
// button of the on-screen controls cycles three views: behind, far behind and above, close in.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class ChaseCamera : public Component {
 public:
  Ref<GameObject> playerCar;  // the chased vehicle; none: the camera stays where it is
  float distance = 6;
  float height = 2;
  float heightDamping = 2;
  float rotationDamping = 3;
  int cameraMode = 0;  // 0 behind, 1 far behind and above, 2 close in

  static constexpr int kCameraModes = 3;

  // Chases `vehicle` from `distance` behind and `height` above.
  void setTarget(GameObject* vehicle, float distance, float height);
  // Next view (bound to the on-screen camera button).
  void changeCamera();
  void lateUpdate() override;
};

}  // namespace platform
