/*
 * Finds the camera controller on first use, keeps it in the field and gives it the chosen
 * vehicle's target object.
 */
#include "game/wheels/vehicle_switch.h"

#include "game/wheels/camera_control1.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

using namespace platform;

void VehicleSwitch::SwitchVehicle(GameObject* vehicle) {
  if (!cameraControl) cameraControl = world().findObjectOfType<CameraControl1>();
  if (!vehicle || !cameraControl) return;
  // A vehicle without this child leaves the camera on its previous target.
  if (GameObject* t = vehicle->find("CameraTarget")) cameraControl->target = t;
}

REGISTER_COMPONENT(VehicleSwitch, platform::Component) {
  t.field("cameraControl", &VehicleSwitch::cameraControl).operation("SwitchVehicle", &VehicleSwitch::SwitchVehicle);
}

}  // namespace game
