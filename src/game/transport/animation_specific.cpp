/*
 * Plays one stretch of the clip kClip: animplayspecificframe turns a frame number into a start
 * time and runs the clip, and the displayfirstcam routine halts it after `settime` seconds. awake
 * caches the Animation both rely on; without one the call is logged and dropped.
 */
#include "game/transport/animation_specific.h"

#include "platform/anim/animation.h"
#include "platform/core/type_registry.h"

namespace game {

void Animation_specific::awake() { anims = getComponent<platform::Animation>(); }

void Animation_specific::animplayspecificframe(float setframe, float settime) {
  platform::Animation* anim = anims.get();
  if (!anim) {
    log("Animation_specific on " + gameObject().path() + ": no Animation to play \"Take 001\"");
    return;
  }
  anim->play(kClip);
  if (platform::AnimationState* state = anim->state(kClip)) {
    state->time = setframe * kFrameTime;
    state->speed = 1;
  }
  // An earlier call's timer, left running, would halt the new playback too soon.
  stopRoutine("displayfirstcam");
  startRoutine(displayfirstcam(settime), "displayfirstcam");
}

platform::Routine Animation_specific::displayfirstcam(float settime) {
  co_await platform::seconds(settime);
  // Halted, not rewound: the pose reached stays on the trailer.
  if (platform::Animation* anim = anims.get())
    if (platform::AnimationState* state = anim->state(kClip)) state->enabled = false;
}

}  // namespace game

using game::Animation_specific;
REGISTER_COMPONENT(Animation_specific, platform::Component) {
  t.field("anims", &Animation_specific::anims)
      .operation("animplayspecificframe", &Animation_specific::animplayspecificframe)
      .routine("displayfirstcam", &Animation_specific::displayfirstcam);
}
