#pragma once
// The keyframed clip player (legacy animation): clips by name, one played at a time, each with
// its own state. States advance with scaled game time in the component's update. A clip that
// plays Once stops and rewinds when it runs past either end; the other wrap modes play on until
// stopped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_state.h"
#include "platform/core/component.h"

namespace platform {

class Animation : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string clip;  // the default clip, played by play() and automatically when enabled
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;  // for clips whose own mode is Default

  // Plays a clip from where its state stands (set time or normalizedTime first to start
  // elsewhere); every other clip stops. False, with a log line, for an unknown clip.
  bool play(std::string_view name);
  bool play() { return play(clip); }
  // Stops (and rewinds) every clip, or one.
  void stop();
  void stop(std::string_view name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;
  void rewind(std::string_view name);

  // A clip's state; null when there is no such clip.
  AnimationState* state(std::string_view name);
  AnimationState* operator[](std::string_view name) { return state(name); }
  const std::vector<AnimationState>& states() const { return states_; }
  void addClip(AnimationClip clip);

  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  void rebuild();
  std::vector<AnimationState> states_;
};

}  // namespace platform
