/*
 * Models playback as positions in seconds: one for the main clip and one for each one-shot. The
 * play and pause calls only change state; update moves the positions and drops the sounds that
 * have ended. One pause flag covers the clip and the one-shots together.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

REGISTER_COMPONENT(AudioSource, Component) {
  t.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .field("dopplerLevel", &AudioSource::dopplerLevel)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .operation("Play", &AudioSource::play)
      .operation("Stop", &AudioSource::stop);
}

void AudioSource::awake() { oneShots_.reserve(8); }

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::play() {
  // Counts the request even when there is no clip to play.
  ++playCount_;
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  position_ = pitch < 0 ? clip->length : 0;
}

void AudioSource::playOneShot(const AudioClipRef& sound, float volumeScale) {
  ++oneShotCount_;
  lastOneShot_ = sound;
  if (!sound) return;
  // The pause flag is left alone, so a one-shot added while paused waits for unPause or play.
  oneShots_.push_back({sound, volumeScale, pitch < 0 ? sound->length : 0});
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  oneShots_.clear();
}

void AudioSource::pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

namespace {
// Moves a play position; false once a sound that does not loop has run off either end.
bool advance(double& position, double length, double step, bool loops) {
  // Looping wraps either way: with length 2, 1.5 + 0.75 gives 0.25, and 0.25 - 0.5 gives -0.25,
  // then 1.75.
  position += step;
  if (position >= 0 && position < length) return true;
  if (!loops || length <= 0) return false;
  position = std::fmod(position, length);
  if (position < 0) position += length;
  return true;
}
}  // namespace

void AudioSource::update() {
  if (paused_) return;
  const double step = world().time().unscaledDeltaTime() * pitch;
  // A reversed sound starts exactly at its length, which advance would take for finished if the
  // step were 0.
  if (step == 0) return;
  // A clip cleared during playback counts as length 0, which ends it even when looping.
  if (playing_ && !advance(position_, clip ? clip->length : 0, step, loop)) {
    playing_ = false;
    position_ = 0;
  }
  // Closes the gaps in place, keeping the order of the one-shots that still sound.
  size_t kept = 0;
  for (size_t i = 0; i < oneShots_.size(); ++i) {
    OneShot& s = oneShots_[i];
    if (!advance(s.position, s.clip->length, step, false)) continue;
    if (kept != i) oneShots_[kept] = std::move(s);
    ++kept;
  }
  oneShots_.erase(oneShots_.begin() + static_cast<long>(kept), oneShots_.end());
}

}  // namespace platform
