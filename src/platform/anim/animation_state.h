#pragma once
// The playback state of one clip of an Animation: engine users set its time, speed and
// normalised time directly. `time` runs on unwrapped (a looping clip's time keeps growing);
// sampleTime() is the point of the clip that is shown.
#include <string>

#include "platform/anim/keyframes.h"
#include "platform/anim/wrap_mode.h"

namespace platform {

struct AnimationState {
  std::string name;
  float length = 1;
  float frameRate = 24;
  float time = 0;
  float speed = 1;
  float weight = 1;
  bool enabled = false;  // playing
  WrapMode wrapMode = WrapMode::Default;
  Keyframes keys{};  // the clip's poses

  float normalizedTime() const { return length > 0 ? time / length : 0; }
  void setNormalizedTime(float n) { time = n * length; }
  // The clip time shown for the current time under the wrap mode.
  float sampleTime() const;
};

}  // namespace platform
