#pragma once
// Audible output through SDL2 audio, with generated sounds: a click for presses and looping
// tones (an engine whose pitch follows a factor, a lift hum) whose pitch and volume the game side
// sets. Without an audio device everything is silent and nothing fails.
#include <atomic>
#include <cstdint>

namespace platform {

class Log;

enum class LoopSound { Engine = 0, Hum = 1 };

class SoundOutput {
 public:
  // openDevice false: only mix() produces sound (tests).
  explicit SoundOutput(Log& log, bool openDevice = true);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool audible() const { return device_ != 0; }
  float loopVolume(LoopSound loop) const { return volume_[static_cast<int>(loop)].load(); }
  float loopPitch(LoopSound loop) const { return pitch_[static_cast<int>(loop)].load(); }
  void click();
  // volume 0 stops the loop.
  void setLoop(LoopSound loop, float pitch, float volume);

  // Fills `frames` mono samples at `rate` Hz (the device callback; also usable without one).
  void mix(float* out, int frames, int rate);

 private:
  static void callback(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;
  int rate_ = 44100;
  std::atomic<int> clicks_{0};
  std::atomic<float> pitch_[2] = {1.0f, 1.0f};
  std::atomic<float> volume_[2] = {0.0f, 0.0f};
  // Audio thread state.
  int clickLeft_ = 0;
  double phase_[2] = {0, 0};
};

}  // namespace platform
