/*
 * Collects the scene's vehicles, leaves one of them active and lets a drop-down choose another.
 * awake builds the vehicles list and sets the mobile flags; start launches a routine that adds the
 * names at the end of the frame and switches the other vehicles off. The position of a name in the
 * drop-down later serves as an index into vehicles, so both must keep the same order.
 */
#include "game/wheels/cross_platform_control.h"

#include "game/wheels/camera_control1.h"
#include "game/wheels/vehicle.h"
#include "game/wheels/vehicle_switch.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/dropdown.h"

namespace game {

using namespace platform;

RunStatic<bool> CrossPlatformControl::isMobileStatic{false};

namespace {
constexpr const char* kFirstVehicle = "MotocrossBikeTemplate";
constexpr const char* kFallbackVehicle = "SportQuadTemplate";
}  // namespace

void CrossPlatformControl::awake() {
  cameraControl = world().findObjectOfType<CameraControl1>(true);
  vehicles.clear();
  for (Vehicle* v : world().findObjectsOfType<Vehicle>(true)) vehicles.emplace_back(v);
  if (vehiclesData) vehiclesData->clearOptions();
  isMobile = world().system<Input>().isMobile();
  isMobileStatic = isMobile;
  if (pcInput) pcInput->setActive(!isMobile);
  if (mobileInput) mobileInput->setActive(isMobile);
}

void CrossPlatformControl::start() { startRoutine(fillChooser(), "fillChooser"); }

Routine CrossPlatformControl::fillChooser() {
  // Until the routine resumes here, the vehicles keep the active state they came with.
  co_await endOfFrame();
  std::vector<std::string> names;
  bool found = false;
  for (auto& v : vehicles) {
    if (!v) continue;
    names.push_back(v->name());
    bool first = v->name() == kFirstVehicle;
    found = found || first;
    // The first vehicle is only left alone, not switched on.
    if (!first) v->gameObject().setActive(false);
  }
  if (vehiclesData) vehiclesData->addOptions(names);
  // Without the first vehicle the loop above has switched every one off, so the fallback has to be
  // turned on again.
  if (!found)
    for (auto& v : vehicles)
      if (v && v->name() == kFallbackVehicle) v->gameObject().setActive(true);
}

void CrossPlatformControl::update() {
  if (cameraControl && world().system<Input>().getKeyDown(KeyCode::C))
    cameraControl->isFollow = !cameraControl->isFollow;
}

void CrossPlatformControl::SwichVehicles() {
  if (!vehiclesData) return;
  int index = vehiclesData->value;
  // An index out of range, or a vehicle that is gone, leaves the current choice as it is.
  if (index < 0 || index >= static_cast<int>(vehicles.size()) || !vehicles[index]) return;
  GameObject& chosen = vehicles[index]->gameObject();
  if (vehicleSwitch) vehicleSwitch->SwitchVehicle(&chosen);
  // The chosen vehicle goes on before the others go off.
  ActivateVehicle(true, &chosen);
  for (auto& v : vehicles)
    if (v && &v->gameObject() != &chosen) ActivateVehicle(false, &v->gameObject());
}

void CrossPlatformControl::ActivateVehicle(bool isOn, GameObject* vehicle) {
  if (vehicle) vehicle->setActive(isOn);
}

REGISTER_COMPONENT(CrossPlatformControl, platform::Component) {
  t.field("pcInput", &CrossPlatformControl::pcInput)
      .field("mobileInput", &CrossPlatformControl::mobileInput)
      .field("vehicles", &CrossPlatformControl::vehicles)
      .field("vehicleSwitch", &CrossPlatformControl::vehicleSwitch)
      .field("vehiclesData", &CrossPlatformControl::vehiclesData)
      .field("cameraControl", &CrossPlatformControl::cameraControl)
      .field("isMobile", &CrossPlatformControl::isMobile)
      .operation("SwichVehicles", &CrossPlatformControl::SwichVehicles)
      .operation("ActivateVehicle", &CrossPlatformControl::ActivateVehicle);
}

}  // namespace game
