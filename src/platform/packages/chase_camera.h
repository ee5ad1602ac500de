#pragma once
// The vehicle-physics package's chase camera: after every frame it places its object behind and
// above the vehicle it chases, turning with the vehicle's heading, and looks at it.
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

  // Chases `vehicle` from `distance` behind and `height` above.
  void setTarget(GameObject* vehicle, float distance, float height);
  void lateUpdate() override;
};

}  // namespace platform
