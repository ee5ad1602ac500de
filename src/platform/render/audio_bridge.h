#pragma once
// Makes the audio sources of the loaded scenes audible: a click for each one-shot and each start
// of a clip that does not loop, the engine tone for a looping engine clip (its pitch follows the
// source's pitch, which the game drives from the RPM) and the hum for a looping lift or motor
// clip. Looping clips of other kinds (music) stay silent.
#include <cstdint>
#include <unordered_map>

#include "platform/core/object.h"

namespace platform {

class World;
class AudioSource;
class SoundOutput;

class AudioBridge {
 public:
  AudioBridge(World& world, SoundOutput& sound) : world_(world), sound_(sound) {}
  // Once a frame.
  void update();

 private:
  struct Seen {
    Ref<AudioSource> source;
    int plays = 0;
    int oneShots = 0;
    int64_t frame = 0;
  };
  World& world_;
  SoundOutput& sound_;
  std::unordered_map<const AudioSource*, Seen> seen_;
  int64_t frame_ = 0;
};

}  // namespace platform
