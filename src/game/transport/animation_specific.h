#pragma once
// Plays the clip "Take 001" of its object from a given frame (24 per second) for a given time,
// then halts it where it stands: the trailer's ramps are posed or unfolded with it.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class Animation;
}

namespace game {

class Animation_specific : public platform::Component {
 public:
  static constexpr const char* kClip = "Take 001";
  static constexpr float kFrameTime = 0.041666668f;

  platform::Ref<platform::Animation> anims;

  void awake() override;
  void animplayspecificframe(float setframe, float settime);
  platform::Routine displayfirstcam(float settime);
};

}  // namespace game
