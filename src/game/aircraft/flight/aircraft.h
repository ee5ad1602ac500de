#pragma once
// The root of a simulated aircraft: collects its parts at start, hands control to them, cycles
// the flight cameras, fills the text readouts and offers the readings the instruments show.
#include <vector>

#include "game/aircraft/controls/input_controller.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace platform {
class Text;
}

namespace game {

class AircraftAttachment;
class AircraftCamera;
class Engine;

class Aircraft : public platform::Component {
 public:
  platform::Ref<platform::GameObject> ModelTilt, ModelJoyStick, TiltArrow, JoyStickArrow;
  bool AircraftEnabledAtStart = true;
  bool OverrideInertiaTensor = false;
  platform::Vector3 InertiaTensor{};
  float RollwiseDamping = 1;
  InputController ChangeCameraController;
  bool AircraftEnabled = false;
  int CurrentCameraIndex = 0;
  std::vector<platform::Ref<AircraftAttachment>> AircraftAttachments;
  std::vector<platform::Ref<AircraftCamera>> AircraftCameras;
  std::vector<platform::Ref<Engine>> AircraftEngines;
  platform::Ref<platform::Text> AirspeedText, AltitudeText, RateOfClimbText;
  // The last readings shown (knots, feet, feet per minute), for scenarios and diagnostics.
  float shownAirspeedKnots = 0, shownAltitudeFeet = 0, shownRateOfClimbFPM = 0;

  void EnableControl(bool enable);
  void ChangeCam();

  float GetAirspeedKnots() const;
  float GetAltitude() const;  // feet above the world origin
  float GetAltitudeThousandsFeet() const { return GetAltitude() / 1000; }
  float GetAltitudeHundredsFeet() const { return GetAltitude() / 100; }
  float GetRateOfClimbFPM() const;
  float GetHeadingDegrees() const;
  float GetBankDegrees() const;
  float GetEngineRPM(int engineIndex) const;
  float GetEngineRPM() const { return GetEngineRPM(0); }

  void start() override;
  void update() override;

 private:
  platform::Vector3 velocity() const;
  void refreshReadouts();
  void switchCamera(int from, int to);
};

}  // namespace game
