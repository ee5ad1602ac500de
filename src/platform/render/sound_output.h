#pragma once
// Audible output through SDL2 audio, with generated sounds: a click for presses and looping
// tones (an engine whose pitch follows a factor, a lift hum) whose pitch and volume the game side
// sets. Without an audio device everything is silent and nothing fails.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

class Log;

enum class LoopSound { Engine = 0, Hum = 1 };

class SoundOutput {
 public:
  // openDevice false: only mix() produces sound (tests). The device is opened on a thread of its
  // own, since finding it can take a tenth of a second that the first frame should not wait for:
  // until it is open the sound is silent, and what the game set meanwhile is heard from then on.
  explicit SoundOutput(Log& log, bool openDevice = true);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool audible() const { return device_.load() != 0; }
  // What became of the device ("no audio device: ..." when there is none), once, when known;
  // otherwise empty. Read on the thread that owns the log.
  std::string takeNote();
  float loopVolume(LoopSound loop) const { return volume_[static_cast<int>(loop)].load(); }
  float loopPitch(LoopSound loop) const { return pitch_[static_cast<int>(loop)].load(); }
  void click();
  // volume 0 stops the loop.
  void setLoop(LoopSound loop, float pitch, float volume);

  // Fills `frames` mono samples at `rate` Hz (the device callback; also usable without one).
  void mix(float* out, int frames, int rate);

 private:
  static void callback(void* self, uint8_t* stream, int bytes);
  static int runOpener(void* self);
  void openDevice();

  std::atomic<uint32_t> device_{0};
  std::mutex noteMutex_;
  std::string note_;
  // The thread that opens the device (defined with the audio back end).
  struct DeviceOpener;
  std::unique_ptr<DeviceOpener> opener_;
  int rate_ = 44100;
  std::atomic<int> clicks_{0};
  std::atomic<float> pitch_[2] = {1.0f, 1.0f};
  std::atomic<float> volume_[2] = {0.0f, 0.0f};
  // Audio thread state.
  int clickLeft_ = 0;
  double phase_[2] = {0, 0};
};

}  // namespace platform
