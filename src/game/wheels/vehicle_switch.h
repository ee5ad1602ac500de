#pragma once
// Points the template's camera at a vehicle's "CameraTarget" child.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class CameraControl1;

class VehicleSwitch : public platform::Component {
 public:
  platform::Ref<CameraControl1> cameraControl;

  void SwitchVehicle(platform::GameObject* vehicle);
};

}  // namespace game
