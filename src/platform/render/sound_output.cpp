/*
 * Mixes a click and two looping tones for an SDL audio device. The game side only sets atomics,
 * through click() and setLoop(); SDL's audio thread picks them up in mix(), once per buffer, so a
 * change is heard from the next buffer on. The device is opened on another thread that works on
 * this object, which is why the destructor waits for it before it closes anything.
 */
#include "platform/render/sound_output.h"

#include <cmath>
#include <string>
#include <utility>

#include <SDL.h>

#include "platform/core/log.h"

namespace platform {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr float kClickSeconds = 0.03f;
}  // namespace

// An SDL thread: SDL frees what it keeps per thread (its error text) when one of its own ends.
struct SoundOutput::DeviceOpener {
  SDL_Thread* thread = nullptr;
};

SoundOutput::SoundOutput(Log&, bool openDevice) : opener_(std::make_unique<DeviceOpener>()) {
  if (!openDevice) return;
  // The members are initialised by now, so the thread may use them at once.
  opener_->thread = SDL_CreateThread(&SoundOutput::runOpener, "audio open", this);
  if (!opener_->thread) this->openDevice();  // no thread to be had: open it here
}

int SoundOutput::runOpener(void* self) {
  static_cast<SoundOutput*>(self)->openDevice();
  return 0;
}

void SoundOutput::openDevice() {
  // SDL keeps its error text per thread, so it is read here, on the thread where the call failed,
  // and before any clean-up call can replace it.
  auto noDevice = [this] {
    std::lock_guard lock(noteMutex_);
    note_ = std::string("no audio device: ") + SDL_GetError() + "; sound is silent";
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    noDevice();
    return;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SoundOutput::callback;
  want.userdata = this;
  // With no changes allowed, SDL converts to the device's own format and the callback can count on
  // mono floats.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    noDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_ = have.freq;  // before the callback first runs
  device_.store(device);
  // A device opens paused; the callback starts with this call.
  SDL_PauseAudioDevice(device, 0);
}

std::string SoundOutput::takeNote() {
  std::lock_guard lock(noteMutex_);
  return std::exchange(note_, {});
}

SoundOutput::~SoundOutput() {
  // Joining first also means that a device opened late is seen and closed below.
  if (opener_->thread) SDL_WaitThread(opener_->thread, nullptr);
  if (const uint32_t device = device_.load()) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SoundOutput::click() { clicks_.fetch_add(1); }

void SoundOutput::setLoop(LoopSound loop, float pitch, float volume) {
  auto i = static_cast<int>(loop);
  pitch_[i] = pitch > 0 ? pitch : 0;
  volume_[i] = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
}

void SoundOutput::callback(void* self, uint8_t* stream, int bytes) {
  auto* s = static_cast<SoundOutput*>(self);
  s->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)), s->rate_);
}

void SoundOutput::mix(float* out, int frames, int rate) {
  // Presses since the last buffer merge into one click, which restarts one still sounding.
  if (clicks_.exchange(0) > 0) clickLeft_ = static_cast<int>(kClickSeconds * static_cast<float>(rate));
  const double base[2] = {55.0, 120.0};  // engine idle, lift hum
  float pitch[2] = {pitch_[0].load(), pitch_[1].load()};
  float volume[2] = {volume_[0].load(), volume_[1].load()};
  const int clickLength = static_cast<int>(kClickSeconds * static_cast<float>(rate));
  for (int n = 0; n < frames; ++n) {
    // At full volume the engine adds up to 0.25, the hum 0.2 and the click 0.35, so the sum stays
    // within 0.8 and does not clip.
    float v = 0;
    // Engine: a sawtooth with a little of its octave; hum: a sine.
    if (volume[0] > 0) {
      phase_[0] += base[0] * pitch[0] / rate;
      // Keeps the fraction of a turn, so precision does not fade over time. At pitch 2 the engine
      // runs at 110 Hz, about 0.0025 of a turn per sample at 44100 Hz.
      phase_[0] -= std::floor(phase_[0]);
      double saw = 2 * phase_[0] - 1, octave = 2 * std::fmod(phase_[0] * 2, 1.0) - 1;
      v += volume[0] * 0.25f * static_cast<float>(saw * 0.7 + octave * 0.3);
    }
    if (volume[1] > 0) {
      phase_[1] += base[1] * pitch[1] / rate;
      phase_[1] -= std::floor(phase_[1]);
      v += volume[1] * 0.2f * static_cast<float>(std::sin(kTwoPi * phase_[1]));
    }
    if (clickLeft_ > 0) {
      float t = static_cast<float>(clickLength - clickLeft_) / static_cast<float>(rate);
      float env = static_cast<float>(clickLeft_) / static_cast<float>(clickLength);
      v += 0.35f * env * std::sin(static_cast<float>(kTwoPi) * 1800.0f * t);
      --clickLeft_;
    }
    out[n] = v;
  }
}

}  // namespace platform
