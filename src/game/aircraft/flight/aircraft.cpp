/*
 * Gathers the attachments, cameras and engines below this object at start, then runs the camera
 * choice and the text readouts from those lists. Control is handed out by setting a flag on each
 * attachment, which the parts read in their own updates. The camera advances either by the polled
 * button in update or by ChangeCam, which also swaps the display models and arrows; both share
 * CurrentCameraIndex. Speed and climb come from the root rigid body, while altitude and angles
 * come from this object's transform.
 */
#include "game/aircraft/flight/aircraft.h"

#include <cmath>
#include <string>

#include "game/aircraft/cameras/aircraft_camera.h"
#include "game/aircraft/controls/control_manager.h"
#include "game/aircraft/flight/aircraft_attachment.h"
#include "game/aircraft/flight/aircraft_body.h"
#include "game/aircraft/flight/conversions.h"
#include "game/aircraft/flight/engine.h"
#include "game/flow/horse_selection1.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"

namespace game {

using platform::Vector3;

void Aircraft::start() {
  // The lists are emptied before filling, so a second start does not enter parts twice.
  AircraftAttachments.clear();
  for (auto* a : gameObject().getComponentsInChildren<AircraftAttachment>(true)) AircraftAttachments.push_back(a);
  AircraftCameras.clear();
  for (auto* c : gameObject().getComponentsInChildren<AircraftCamera>(true)) AircraftCameras.push_back(c);
  AircraftEngines.clear();
  for (auto* e : gameObject().getComponentsInChildren<Engine>(true)) AircraftEngines.push_back(e);
  if (AircraftEnabledAtStart) {
    AircraftEnabled = true;
    // This has to follow the collection above, because EnableControl reaches only parts already in
    // the lists.
    EnableControl(true);
  }
  if (OverrideInertiaTensor)
    if (auto* rb = rootRigidbody(gameObject())) rb->inertiaTensor = InertiaTensor;
  RollwiseDamping = platform::mathf::clamp01(RollwiseDamping);
  // If the named object or its Text is absent, the reference stays as it was; refreshReadouts
  // skips a null one.
  auto label = [this](const char* name, platform::Ref<platform::Text>& out) {
    if (auto* go = world().find(name))
      if (auto* text = go->getComponent<platform::Text>()) out = text;
  };
  label("GUIAirspeed", AirspeedText);
  label("GUIAltitude", AltitudeText);
  label("GUIRateOfClimb", RateOfClimbText);
}

// Passes the flag to each attachment and returns to camera 0. Disabling leaves all collected
// cameras off. AircraftEnabled is not changed here, so update keeps refreshing the readouts if it
// was set.
void Aircraft::EnableControl(bool enable) {
  for (auto& a : AircraftAttachments)
    if (a) a->Controllable = enable;
  CurrentCameraIndex = 0;
  for (auto& c : AircraftCameras)
    if (c) c->SetCameraActive(false);
  if (enable && !AircraftCameras.empty() && AircraftCameras[0]) AircraftCameras[0]->SetCameraActive(true);
}

// Switches off before switching on, so with a single camera, where both indices are 0, that camera
// ends up active. Indices out of range and empty references are skipped.
void Aircraft::switchCamera(int from, int to) {
  int count = static_cast<int>(AircraftCameras.size());
  if (from >= 0 && from < count && AircraftCameras[from]) AircraftCameras[from]->SetCameraActive(false);
  if (to >= 0 && to < count && AircraftCameras[to]) AircraftCameras[to]->SetCameraActive(true);
}

// Steps to the next camera and matches the models to it. With two cameras, the first call goes
// from 0 to 1, shows the model and may hide the selected plane; the second goes from 1 to 2, hides
// the model, shows the plane and wraps to 0.
void Aircraft::ChangeCam() {
  int old = CurrentCameraIndex;
  CurrentCameraIndex = old + 1;
  bool tilt = *ControlManager::control == 1;
  // The arrow is hidden when leaving camera 0 and shown when leaving any other, since the test
  // uses the old index.
  if (auto* arrow = (tilt ? TiltArrow : JoyStickArrow).get()) arrow->setActive(old != 0);
  platform::GameObject* model = (tilt ? ModelTilt : ModelJoyStick).get();
  ControlManager* manager = ControlManager::ControlManager_control->get();
  platform::GameObject* selected = manager ? manager->SelectedPlane.get() : nullptr;
  // This tests the index before it wraps, so a step past the last camera takes the other branch
  // unless the list has fewer than two cameras.
  if (CurrentCameraIndex == 1) {
    if (model) model->setActive(true);
    if (selected && *HorseSelection1::PlaneSelected != 0) selected->setActive(false);
  } else {
    if (model) model->setActive(false);
    if (selected) selected->setActive(true);
  }
  if (CurrentCameraIndex >= static_cast<int>(AircraftCameras.size())) CurrentCameraIndex = 0;
  switchCamera(old, CurrentCameraIndex);
  if (AircraftEnabled) refreshReadouts();
}

void Aircraft::update() {
  if (!AircraftEnabled) return;
  // The list must not be empty, as its size is the divisor below. This path changes cameras only
  // and leaves models and arrows alone.
  if (ChangeCameraController.GetButtonPressed(world()) && !AircraftCameras.empty()) {
    int old = CurrentCameraIndex;
    CurrentCameraIndex = (old + 1) % static_cast<int>(AircraftCameras.size());
    switchCamera(old, CurrentCameraIndex);
  }
  refreshReadouts();
}

void Aircraft::refreshReadouts() {
  shownAirspeedKnots = GetAirspeedKnots();
  shownAltitudeFeet = GetAltitude();
  shownRateOfClimbFPM = GetRateOfClimbFPM();
  // Cuts towards zero instead of rounding: 99.9 shows as 99 and -3.7 as -3.
  auto truncated = [](float v) { return std::to_string(static_cast<long long>(std::trunc(v))); };
  if (auto* t = AirspeedText.get()) t->text = "Airspeed:" + truncated(shownAirspeedKnots) + "kts";
  if (auto* t = AltitudeText.get()) t->text = "Altitude:" + truncated(shownAltitudeFeet) + "ft";
  if (auto* t = RateOfClimbText.get()) t->text = "RateOfClimb:" + truncated(shownRateOfClimbFPM) + "fpm";
}

// Without a root rigid body this is the zero vector, so airspeed and climb read 0.
Vector3 Aircraft::velocity() const {
  platform::Rigidbody* rb = rootRigidbody(gameObject());
  return rb ? rb->velocity() : Vector3{};
}

float Aircraft::GetAirspeedKnots() const { return velocity().magnitude() * Conversions::MetersPerSecondToKnots; }
float Aircraft::GetAltitude() const { return transform().position().y * Conversions::MetersToFeet; }
// Metres per second become feet per minute: 5 * 3.28 * 60 is 984. Descent gives a negative value.
float Aircraft::GetRateOfClimbFPM() const { return velocity().y * Conversions::MetersToFeet * 60; }
float Aircraft::GetHeadingDegrees() const { return transform().eulerAngles().y; }
float Aircraft::GetBankDegrees() const { return transform().localEulerAngles().z; }

// An index out of range picks the nearest engine: with two engines, 5 reads the second and -1 the
// first. The empty case returns early because the upper bound would otherwise be -1.
float Aircraft::GetEngineRPM(int engineIndex) const {
  if (AircraftEngines.empty()) return 0;
  int i = platform::mathf::clamp(engineIndex, 0, static_cast<int>(AircraftEngines.size()) - 1);
  Engine* e = AircraftEngines[static_cast<size_t>(i)].get();
  return e ? e->GetRPM() : 0;
}

}  // namespace game

using game::Aircraft;
REGISTER_COMPONENT(Aircraft, platform::Component) {
  t.field("ModelTilt", &Aircraft::ModelTilt)
      .field("ModelJoyStick", &Aircraft::ModelJoyStick)
      .field("TiltArrow", &Aircraft::TiltArrow)
      .field("JoyStickArrow", &Aircraft::JoyStickArrow)
      .field("AircraftEnabledAtStart", &Aircraft::AircraftEnabledAtStart)
      .field("OverrideInertiaTensor", &Aircraft::OverrideInertiaTensor)
      .field("InertiaTensor", &Aircraft::InertiaTensor)
      .field("RollwiseDamping", &Aircraft::RollwiseDamping)
      .field("ChangeCameraController", &Aircraft::ChangeCameraController)
      .field("AircraftEnabled", &Aircraft::AircraftEnabled)
      .field("CurrentCameraIndex", &Aircraft::CurrentCameraIndex)
      .field("AirspeedText", &Aircraft::AirspeedText)
      .field("AltitudeText", &Aircraft::AltitudeText)
      .field("RateOfClimbText", &Aircraft::RateOfClimbText)
      .field("shownAirspeedKnots", &Aircraft::shownAirspeedKnots)
      .field("shownAltitudeFeet", &Aircraft::shownAltitudeFeet)
      .field("shownRateOfClimbFPM", &Aircraft::shownRateOfClimbFPM)
      .operation("EnableControl", &Aircraft::EnableControl)
      .operation("ChangeCam", &Aircraft::ChangeCam);
}
