/*
 * Runs an engine as a state machine of off, starting and running that sets a target RPM, which
 * CurrentRPM follows smoothly. The frame update also drives the run sound and the propeller from
 * CurrentRPM. The physics step turns the same CurrentRPM and the airspeed into a force on the root
 * rigid body. Without that body, found once at start, neither update does anything.
 */
#include "game/aircraft/flight/engine.h"

#include "game/aircraft/flight/aircraft_body.h"
#include "game/aircraft/flight/conversions.h"
#include "platform/audio/audio_source.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"

namespace game {

using platform::AudioSource;
using platform::Vector3;
namespace mathf = platform::mathf;

void Engine::start() {
  Parent = rootRigidbody(gameObject());
  // Each clip gets its own audio source, so the one-shot start sound can be stopped without
  // touching the looping run sound.
  if (EngineStartClip) {
    auto& s = gameObject().addComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = EngineStartClip;
    s.loop = false;
    s.dopplerLevel = 0;
    EngineStart = &s;
  }
  if (EngineRunClip) {
    auto& s = gameObject().addComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = EngineRunClip;
    s.loop = true;
    s.dopplerLevel = 0;
    s.play();
    // Kept as the full volume that runVolume scales, since update overwrites the source's volume
    // each frame.
    EngineRunVolume = s.volume;
    EngineRun = &s;
  }
}

bool Engine::startSoundPlaying() const { return EngineStart && EngineStart->isPlaying(); }

void Engine::stopStartSound() {
  if (startSoundPlaying()) EngineStart->stop();
}

// Full volume from idle upwards, in proportion below it, and silent under a tenth of idle. With
// idle at 700, 350 RPM gives half volume and 60 gives 0.
float Engine::runVolume(float rpm, float idleRpm, float fullVolume) {
  if (rpm >= idleRpm) return fullVolume;
  if (rpm < 0.1f * idleRpm) return 0;
  return rpm / idleRpm * fullVolume;
}

// Maps idle to PitchAtIdleRPM and maximum to PitchAtMaxRPM on a straight line, with airspeed
// counted as extra RPM. The result is not clamped, so high speed can pass the upper pitch. MaxRPM
// must differ from IdleRPM.
float Engine::runPitch(float rpm, float airspeed) const {
  return PitchAtIdleRPM +
         (rpm + airspeed * Conversions::EngineMetersPerSecondToKnots * RPMToAddPerKTOfSpeed - IdleRPM) /
             (MaxRPM - IdleRPM) * (PitchAtMaxRPM - PitchAtIdleRPM);
}

void Engine::update() {
  platform::Rigidbody* body = Parent.get();
  if (!body) return;
  platform::World& w = world();
  switch (CurrentEngineState) {
    case EngineState::Off:
      stopStartSound();
      if (Controllable && EngineStartController.GetButton(w)) {
        if (EngineStart) EngineStart->play();
        CurrentEngineState = EngineState::Starting;
      }
      DesiredRPM = 0;
      break;
    case EngineState::Starting:
      if (Controllable && EngineStartController.GetButton(w)) {
        // The button has to be held until the start clip ends. With no clip nothing is playing, so
        // the engine runs on the first held frame after leaving Off.
        if (!startSoundPlaying()) CurrentEngineState = EngineState::Running;
        DesiredRPM = IdleRPM;
      } else {
        // Letting go early cancels the start. The target stays at idle until the Off case sets it
        // to 0 on the next frame.
        stopStartSound();
        CurrentEngineState = EngineState::Off;
        DesiredRPM = IdleRPM;
      }
      break;
    case EngineState::Running:
      stopStartSound();
      if (Controllable) {
        // Throttle 0 means idle and 1 means MaxRPM; negative input counts as 0. If control is
        // taken away, the last target stays and the engine keeps running.
        DesiredRPM = IdleRPM + mathf::clamp(ThrottleController.GetAxisInput(w), 0.0f, 1.0f) * (MaxRPM - IdleRPM);
        if (EngineStartController.GetButtonPressed(w)) CurrentEngineState = EngineState::Off;
      }
      break;
  }
  float dt = static_cast<float>(w.time().deltaTime());
  // Closes a share of the gap per frame: with RPMLerpSpeed 2 and dt 0.1, a fifth of it. The cap at
  // 1 stops a long frame from overshooting the target.
  CurrentRPM = CurrentRPM + (DesiredRPM - CurrentRPM) * mathf::min(1.0f, RPMLerpSpeed * dt);

  if (AudioSource* run = EngineRun.get()) {
    run->pitch = runPitch(CurrentRPM, body->velocity().magnitude());
    run->volume = runVolume(CurrentRPM, IdleRPM, EngineRunVolume);
  }
  // Exactly one of the two propeller meshes is enabled, and the swap needs both objects to be set.
  if (SlowPropeller && FastPropeller) {
    bool fast = CurrentRPM > RPMToUseFastProp;
    if (auto* r = FastPropeller->getComponent<platform::MeshRenderer>()) r->setEnabled(fast);
    if (auto* r = SlowPropeller->getComponent<platform::MeshRenderer>()) r->setEnabled(!fast);
  }
  // RPM times 360 / 60 is degrees per second: 60 RPM over 0.02 s turns the pivot 7.2 degrees.
  if (auto* pivot = AnimatedPropellerPivot.get())
    pivot->transform().rotate(AnimatedPropellerPivotRotateAxis, dt * CurrentRPM * 360.0f / 60.0f,
                              platform::Space::Self);
}

void Engine::fixedUpdate() {
  platform::Rigidbody* body = Parent.get();
  if (!body) return;
  // Thrust grows from 0 at idle to full at MaxRPM; below idle the clamp prevents a negative force.
  float fraction = mathf::clamp((CurrentRPM - IdleRPM) / (MaxRPM - IdleRPM), 0.0f, 1.0f);
  float knots = body->velocity().magnitude() * Conversions::EngineMetersPerSecondToKnots;
  float percent = PercentageForceAppliedVSAirspeedKTS.Evaluate(knots);
  // The curve gives a percentage, hence 0.01. Halfway between idle and maximum, with the curve at
  // 80, thrust is 0.4 of ForceAtMaxRPM.
  Thrust = transform().forward() * (fraction * ForceAtMaxRPM) * (percent * 0.01f);
  // The force acts at the engine's own position, so an engine off the centre of mass also turns
  // the aircraft.
  body->addForceAtPosition(Thrust, transform().position());
}

}  // namespace game

using game::Engine;
REGISTER_COMPONENT(Engine, game::AircraftAttachment) {
  t.field("AnimatedPropellerPivot", &Engine::AnimatedPropellerPivot)
      .field("AnimatedPropellerPivotRotateAxis", &Engine::AnimatedPropellerPivotRotateAxis)
      .field("SlowPropeller", &Engine::SlowPropeller)
      .field("FastPropeller", &Engine::FastPropeller)
      .field("RPMToUseFastProp", &Engine::RPMToUseFastProp)
      .field("IdleRPM", &Engine::IdleRPM)
      .field("MaxRPM", &Engine::MaxRPM)
      .field("ForceAtMaxRPM", &Engine::ForceAtMaxRPM)
      .field("PercentageForceAppliedVSAirspeedKTS", &Engine::PercentageForceAppliedVSAirspeedKTS)
      .field("RPMToAddPerKTOfSpeed", &Engine::RPMToAddPerKTOfSpeed)
      .field("RPMLerpSpeed", &Engine::RPMLerpSpeed)
      .field("EngineStartClip", &Engine::EngineStartClip)
      .field("EngineRunClip", &Engine::EngineRunClip)
      .field("PitchAtIdleRPM", &Engine::PitchAtIdleRPM)
      .field("PitchAtMaxRPM", &Engine::PitchAtMaxRPM)
      .field("CurrentEngineState", &Engine::CurrentEngineState)
      .field("Thrust", &Engine::Thrust)
      .field("ThrottleController", &Engine::ThrottleController)
      .field("EngineStartController", &Engine::EngineStartController)
      .field("CurrentRPM", &Engine::CurrentRPM)
      .field("DesiredRPM", &Engine::DesiredRPM)
      .field("EngineRunVolume", &Engine::EngineRunVolume);
}
