/*
 * Builds one runtime state per clip and, on each update, advances the enabled states and applies
 * their keyframes to this object's transform. The clips hold the authored data, while states_
 * holds time, speed and the playing flag; play, stop and rewind change only the states, so the
 * pose follows at a later update. States are built by rebuild, which awake and addClip run, so a
 * clip pushed straight into clips stays unknown to play until the next rebuild.
 */
#include "platform/anim/animation.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"

namespace platform {

REGISTER_COMPONENT(Animation, Component) {
  t.field("clips", &Animation::clips)
      .field("clip", &Animation::clip)
      .field("playAutomatically", &Animation::playAutomatically)
      .field("wrapMode", &Animation::wrapMode);
}

float AnimationState::sampleTime() const {
  if (length <= 0) return 0;
  // At length 2 and time 2.5, Loop samples 0.5, PingPong samples 1.5 on its way back, and the
  // other modes hold 2.
  switch (wrapMode) {
    case WrapMode::Loop: return mathf::repeat(time, length);
    case WrapMode::PingPong: return mathf::pingPong(time, length);
    default: return mathf::clamp(time, 0.0f, length);
  }
}

void Animation::awake() { rebuild(); }

void Animation::rebuild() {
  std::vector<AnimationState> states;
  for (auto& c : clips) {
    AnimationState s;
    s.name = c.name;
    s.length = c.length;
    s.frameRate = c.frameRate;
    s.wrapMode = c.wrapMode == WrapMode::Default ? wrapMode : c.wrapMode;
    s.keys = c.keys;
    // Carrying these over by name lets addClip run mid-play without restarting the clip.
    if (const AnimationState* old = state(c.name)) {
      s.time = old->time;
      s.speed = old->speed;
      s.enabled = old->enabled;
    }
    states.push_back(std::move(s));
  }
  // This replaces the vector, so pointers handed out earlier by state() must not be used after it.
  states_ = std::move(states);
}

void Animation::addClip(AnimationClip c) {
  for (auto& existing : clips)
    if (existing.name == c.name) {
      existing = std::move(c);
      rebuild();
      return;
    }
  clips.push_back(std::move(c));
  rebuild();
}

void Animation::onEnable() {
  if (playAutomatically && !clip.empty()) play(clip);
}

AnimationState* Animation::state(std::string_view name) {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animation::play(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) {
    log("Animation '" + std::string(name) + "' not found on " + gameObject().name());
    return false;
  }
  // Just the clips that were playing are rewound, so a time set on a stopped clip is kept for its
  // own later play.
  for (auto& other : states_)
    if (&other != s && other.enabled) {
      other.enabled = false;
      other.time = 0;
    }
  s->enabled = true;
  return true;
}

void Animation::stop() {
  for (auto& s : states_) {
    s.enabled = false;
    s.time = 0;
  }
}

void Animation::stop(std::string_view name) {
  if (AnimationState* s = state(name)) {
    s->enabled = false;
    s->time = 0;
  }
}

void Animation::rewind(std::string_view name) {
  if (AnimationState* s = state(name)) s->time = 0;
}

bool Animation::isPlaying() const {
  for (auto& s : states_)
    if (s.enabled) return true;
  return false;
}

bool Animation::isPlaying(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return s.enabled;
  return false;
}

void Animation::update() {
  const float dt = static_cast<float>(world().time().deltaTime());
  for (auto& s : states_) {
    if (!s.enabled) continue;
    s.time += dt * s.speed;
    bool once = s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::Default;
    // A clip played at negative speed from time 0 ends here as soon as time moves, leaving the
    // starting pose.
    if (once && (s.time >= s.length || s.time < 0)) {
      // The pose at the end the clip ran past stays.
      s.keys.apply(s.time < 0 ? 0 : s.length, transform());
      s.enabled = false;
      s.time = 0;
      continue;
    }
    s.keys.apply(s.sampleTime(), transform());
  }
}

}  // namespace platform
