#pragma once
// A propeller engine: a starter that has to be held until its sound ends, an RPM that follows
// the throttle smoothly, thrust from the RPM and the airspeed curve applied at the engine's
// position along its forward axis, the running loop's pitch and volume, and the propeller models.
#include "game/aircraft/controls/input_controller.h"
#include "game/aircraft/flight/aircraft_attachment.h"
#include "game/aircraft/flight/animation_curve.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace platform {
class AudioSource;
class Rigidbody;
}  // namespace platform

namespace game {

class Engine : public AircraftAttachment {
 public:
  enum class EngineState { Off = 0, Starting = 1, Running = 2 };

  platform::Ref<platform::GameObject> AnimatedPropellerPivot;
  platform::Vector3 AnimatedPropellerPivotRotateAxis{0, 0, 1};
  platform::Ref<platform::GameObject> SlowPropeller, FastPropeller;
  float RPMToUseFastProp = 300;
  float IdleRPM = 400;
  float MaxRPM = 2800;
  float ForceAtMaxRPM = 4000;
  AnimationCurve PercentageForceAppliedVSAirspeedKTS = AnimationCurve::linear({{0, 100}, {300, 100}});
  float RPMToAddPerKTOfSpeed = 10;
  float RPMLerpSpeed = 1.5f;
  platform::AudioClipRef EngineStartClip, EngineRunClip;
  float PitchAtIdleRPM = 0.5f, PitchAtMaxRPM = 1;
  EngineState CurrentEngineState = EngineState::Off;
  platform::Vector3 Thrust{};
  InputController ThrottleController;
  InputController EngineStartController;
  float CurrentRPM = 0, DesiredRPM = 0;
  platform::Ref<platform::AudioSource> EngineStart, EngineRun;
  float EngineRunVolume = 1;

  float GetRPM() const { return CurrentRPM; }

  // The running loop's volume at `rpm`: silent below a tenth of idle, proportional up to idle.
  static float runVolume(float rpm, float idleRpm, float fullVolume);
  // The running loop's pitch at `rpm` and `airspeed` (m/s).
  float runPitch(float rpm, float airspeed) const;

  // The root's rigid body, found at start.
  platform::Ref<platform::Rigidbody> Parent;

  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  bool startSoundPlaying() const;
  void stopStartSound();
};

}  // namespace game
