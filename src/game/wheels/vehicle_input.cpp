#include "game/wheels/vehicle_input.h"

#include "game/wheels/cross_platform_control.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace game {

using namespace platform;

RunStatic<float> VehicleInput::gas{0.0f};
RunStatic<float> VehicleInput::frontBrake{0.0f};
RunStatic<float> VehicleInput::backBrake{0.0f};
RunStatic<float> VehicleInput::steering{0.0f};
RunStatic<float> VehicleInput::forceAccelerate{0.0f};
RunStatic<Signal<bool>> VehicleInput::StartBreak;
RunStatic<Signal<bool>> VehicleInput::EndBreak;

namespace {
// The keyboard is read once per frame even when several input components are active.
RunStatic<int64_t> keyboardFrame{-1};
// On the phone platform the keys drove in the last frame (their release hands back to the pads).
RunStatic<bool> keysDriving{false};
}  // namespace

void VehicleInput::set(float value) {
  switch (inputType) {
    case VehiclesInputType::Gas: gas = value; break;
    case VehiclesInputType::BackGas: gas = -value; break;
    case VehiclesInputType::FrontBrake: frontBrake = value; break;
    case VehiclesInputType::BackBrake: backBrake = value; break;
    case VehiclesInputType::LeftSteering: steering = -value; break;
    case VehiclesInputType::RightSteering: steering = value; break;
    case VehiclesInputType::ForceAccelerate: forceAccelerate = value; break;
  }
}

void VehicleInput::press() {
  set(1);
  if (inputType == VehiclesInputType::FrontBrake) StartBreak->raise(true);
  if (inputType == VehiclesInputType::BackBrake) StartBreak->raise(false);
}

void VehicleInput::release() {
  set(0);
  if (inputType == VehiclesInputType::FrontBrake) EndBreak->raise(true);
  if (inputType == VehiclesInputType::BackBrake) EndBreak->raise(false);
}

void VehicleInput::update() {
  int64_t frame = world().time().frameCount();
  if (*keyboardFrame == frame) return;
  keyboardFrame = frame;
  Input& in = world().system<Input>();
  if (in.getKeyDown(KeyCode::F)) StartBreak->raise(true);
  if (in.getKeyUp(KeyCode::F)) EndBreak->raise(true);
  if (in.getKeyDown(KeyCode::B)) StartBreak->raise(false);
  if (in.getKeyUp(KeyCode::B)) EndBreak->raise(false);
  // On the phone platform the on-screen pads drive; a keyboard (a desktop playing as a phone)
  // drives too while one of its keys is in use, since one mouse pointer cannot hold two pads.
  if (CrossPlatformControl::isMobileStatic) {
    const bool keys = in.getAxis("Vertical") != 0 || in.getAxis("Horizontal") != 0 || in.getKey(KeyCode::F) ||
                      in.getKey(KeyCode::B) || in.getKey(KeyCode::E);
    const bool released = *keysDriving && !keys;
    keysDriving = keys;
    if (!keys && !released) return;
  }
  gas = in.getAxis("Vertical");
  steering = in.getAxis("Horizontal");
  frontBrake = in.getKey(KeyCode::F) ? 1.0f : 0.0f;
  backBrake = in.getKey(KeyCode::B) ? 1.0f : 0.0f;
  forceAccelerate = in.getKey(KeyCode::E) ? 1.0f : 0.0f;
}

REGISTER_COMPONENT(VehicleInput, platform::Component) {
  t.field("inputType", &VehicleInput::inputType)
      .operation("press", &VehicleInput::press)
      .operation("release", &VehicleInput::release);
}

}  // namespace game
