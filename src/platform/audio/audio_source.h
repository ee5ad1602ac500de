#pragma once
// A sound source: plays its clip (once or looping) and one-shot clips on top. The model advances
// with real time, as sound does while the game is paused: a source that does not loop stops
// after clip length / |pitch| seconds; a pitch of 0 holds the sound where it is. The window build
// makes it audible.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  float dopplerLevel = 1;
  float spatialBlend = 0;

  // Starts the clip from its beginning (from its end with a negative pitch); nothing without a
  // clip.
  void play();
  // Plays `sound` once on top of whatever plays, at volume x volumeScale.
  void playOneShot(const AudioClipRef& sound, float volumeScale = 1);
  // Stops the clip and every one-shot.
  void stop();
  void pause();
  void unPause();

  // The clip or a one-shot is sounding (a paused source is not playing).
  bool isPlaying() const;
  // Playback position in the clip, in seconds.
  double time() const { return position_; }
  void setTime(double t) { position_ = t; }

  // What the game asked for, for tests and the window.
  int playCount() const { return playCount_; }
  int oneShotCount() const { return oneShotCount_; }
  const AudioClip* lastOneShot() const { return lastOneShot_.get(); }
  int oneShotsSounding() const { return static_cast<int>(oneShots_.size()); }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  struct OneShot {
    AudioClipRef clip;
    float volume;
    double position;
  };

  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;
  std::vector<OneShot> oneShots_;
  int playCount_ = 0;
  int oneShotCount_ = 0;
  AudioClipRef lastOneShot_;
};

}  // namespace platform
