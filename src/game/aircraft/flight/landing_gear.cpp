/*
 * A button press flips GearDown and applies the wheels and drag at once, while the animation and
 * sound follow over later updates. CycleFinished links the two: it tells the next press whether to
 * start the animation from an end or to reverse it where it stands.
 */
#include "game/aircraft/flight/landing_gear.h"

#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace game {

void LandingGear::start() {
  // Clearing first keeps a repeated start from listing the wheels twice.
  AircraftWheels.clear();
  for (auto* w : gameObject().getComponentsInChildren<platform::WheelCollider>(true)) AircraftWheels.push_back(w);
  if (ToggleLandingGearClip) {
    auto& s = gameObject().addComponent<platform::AudioSource>();
    s.playOnAwake = false;
    s.clip = ToggleLandingGearClip;
    s.volume = 1;
    s.loop = false;
    s.dopplerLevel = 0;
    ToggleLandingGear = &s;
  }
}

void LandingGear::update() {
  platform::Animation* animation = nullptr;
  if (!ToggleLandingGearAnimationName.empty() && ToggleLandingGearAnimationObject)
    animation = ToggleLandingGearAnimationObject->getComponent<platform::Animation>();
  platform::AnimationState* state = animation ? animation->state(ToggleLandingGearAnimationName) : nullptr;

  if (LandingGearController.GetButtonPressed(world())) {
    if (auto* s = ToggleLandingGear.get()) s->play();
    if (state) {
      state->wrapMode = platform::WrapMode::ClampForever;
      // GearDown still holds the state before the press here: lowered gear plays forward to
      // retract, raised gear plays backward to extend.
      state->speed = GearDown ? 1.0f : -1.0f;
      // Only a finished cycle is moved to its starting end, 0 for forward and 1 for backward; an
      // unfinished one continues from its present time without a jump.
      if (CycleFinished) state->setNormalizedTime(GearDown ? 0.0f : 1.0f);
      animation->play(ToggleLandingGearAnimationName);
    }
    // From here on GearDown is the new state, which the drag and the wheels must use; moving this
    // above the animation block would reverse its direction.
    GearDown = !GearDown;
    if (auto* rb = getComponent<platform::Rigidbody>()) rb->drag = GearDown ? GearDownDrag : GearUpDrag;
    for (auto& w : AircraftWheels)
      if (w) w->setEnabled(GearDown);
    CycleFinished = false;
  }
  if (state) {
    float t = state->normalizedTime();
    // Exactly 0 or 1 does not count as finished; the time has to pass an end. Without an animation
    // state this is not reached, so the sound is not cut short here.
    if (t < 0 || t > 1) {
      animation->stop(ToggleLandingGearAnimationName);
      if (auto* s = ToggleLandingGear.get()) {
        s->stop();
        s->setTime(0);
      }
      CycleFinished = true;
    }
  }
}

}  // namespace game

using game::LandingGear;
REGISTER_COMPONENT(LandingGear, platform::Component) {
  t.field("ToggleLandingGearClip", &LandingGear::ToggleLandingGearClip)
      .field("ToggleLandingGearAnimationObject", &LandingGear::ToggleLandingGearAnimationObject)
      .field("ToggleLandingGearAnimationName", &LandingGear::ToggleLandingGearAnimationName)
      .field("GearDownDrag", &LandingGear::GearDownDrag)
      .field("GearUpDrag", &LandingGear::GearUpDrag)
      .field("LandingGearController", &LandingGear::LandingGearController)
      .field("GearDown", &LandingGear::GearDown)
      .field("CycleFinished", &LandingGear::CycleFinished);
}
