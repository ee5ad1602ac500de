#pragma once
// The template scene's vehicle chooser: fills the drop-down with the vehicles' names, starts
// with the motorbike (or the quad when there is no motorbike), switches vehicles when the
// drop-down changes, shows the keyboard or the on-screen controls by platform, and lets key C
// toggle the camera between following and orbiting.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/run_static.h"

namespace platform {
class Dropdown;
}

namespace game {

class CameraControl1;
class Vehicle;
class VehicleSwitch;

class CrossPlatformControl : public platform::Component {
 public:
  // Shared with the input components: the platform is a mobile one.
  static platform::RunStatic<bool> isMobileStatic;

  platform::Ref<platform::GameObject> pcInput;
  platform::Ref<platform::GameObject> mobileInput;
  std::vector<platform::Ref<Vehicle>> vehicles;
  platform::Ref<VehicleSwitch> vehicleSwitch;
  platform::Ref<platform::Dropdown> vehiclesData;
  platform::Ref<CameraControl1> cameraControl;
  bool isMobile = false;

  void SwichVehicles();
  void ActivateVehicle(bool isOn, platform::GameObject* vehicle);

  void awake() override;
  void start() override;
  void update() override;

 private:
  platform::Routine fillChooser();
};

}  // namespace game
