// Generated sound: clicks for one-shots and started clips, the engine tone pitched by its
// source, silence for everything else.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/audio_bridge.h"
#include "platform/render/sound_output.h"

using namespace platform;

namespace {

struct Mixed {
  // Largest absolute sample; exactly 0 means the whole buffer was silent.
  float peak = 0;
  int crossings = 0;  // upward zero crossings: the pitch
};

// The default of 4410 frames is a tenth of a second at 44100 Hz. Successive calls hear successive
// stretches of sound, so a test can ask what is left after a click.
Mixed mix(SoundOutput& out, int frames = 44100 / 10) {
  std::vector<float> buf(static_cast<size_t>(frames));
  out.mix(buf.data(), frames, 44100);
  Mixed m;
  for (size_t i = 0; i < buf.size(); ++i) {
    m.peak = std::max(m.peak, std::fabs(buf[i]));
    // Needs a strictly negative sample before a non-negative one, so silence counts nothing; a 100
    // Hz tone would give about 10 in the default buffer.
    if (i && buf[i - 1] < 0 && buf[i] >= 0) ++m.crossings;
  }
  return m;
}

AudioClipRef clip(const char* name) { return std::make_shared<AudioClip>(AudioClip{name, 2.0}); }

}  // namespace

TEST(SoundOutput, SilentUntilToldThenClicksOnceAndLoopsFollowPitch) {
  World world;
  SoundOutput out(world.log(), false);
  EXPECT_EQ(mix(out).peak, 0);
  out.click();
  EXPECT_GT(mix(out).peak, 0.05f);
  // The click has to end within the previous 4410 frames, or its tail would be heard here.
  EXPECT_EQ(mix(out).peak, 0) << "a click sounds once";

  out.setLoop(LoopSound::Engine, 1, 1);
  Mixed idle = mix(out);
  out.setLoop(LoopSound::Engine, 3, 1);
  Mixed revved = mix(out);
  EXPECT_GT(idle.peak, 0.05f);
  // The pitch is tripled but only a doubling is required, which leaves room for the whole-number
  // count over so short a buffer.
  EXPECT_GT(revved.crossings, idle.crossings * 2) << "a higher pitch is a higher tone";
  out.setLoop(LoopSound::Engine, 3, 0);
  EXPECT_EQ(mix(out).peak, 0);
}

TEST(AudioBridge, SourcesDriveTheSounds) {
  World world;
  SoundOutput out(world.log(), false);
  AudioBridge bridge(world, out);
  GameObject& car = world.createObject("Car");
  auto& engine = car.addComponent<AudioSource>();
  engine.playOnAwake = false;
  engine.clip = clip("engine_loop");
  engine.loop = true;
  auto& buttons = world.createObject("Buttons").addComponent<AudioSource>();
  buttons.playOnAwake = false;
  auto& music = world.createObject("Music").addComponent<AudioSource>();
  music.clip = clip("theme");
  music.loop = true;
  // The music loops and plays while the engine source is stopped, so the first update has to tell
  // apart both what a source plays and whether it plays.
  music.play();

  bridge.update();
  EXPECT_EQ(out.loopVolume(LoopSound::Engine), 0) << "music and stopped engines are silent";
  EXPECT_EQ(mix(out).peak, 0);

  engine.pitch = 1.8f;
  engine.volume = 0.7f;
  engine.play();
  buttons.playOneShot(clip("click"));
  world.frame();
  bridge.update();
  EXPECT_FLOAT_EQ(out.loopVolume(LoopSound::Engine), 0.7f);
  EXPECT_FLOAT_EQ(out.loopPitch(LoopSound::Engine), 1.8f);
  // Volume 0 takes the engine tone out of the mix, so any peak that remains comes from the
  // one-shot.
  out.setLoop(LoopSound::Engine, 1, 0);
  EXPECT_GT(mix(out).peak, 0.05f) << "the one-shot clicked";

  bridge.update();
  // The engine source is still playing and update() sets the loop from it, so the tone is silenced
  // again before listening for a repeated click.
  out.setLoop(LoopSound::Engine, 1, 0);
  EXPECT_EQ(mix(out).peak, 0) << "nothing new: no click";
  engine.mute = true;
  bridge.update();
  EXPECT_EQ(out.loopVolume(LoopSound::Engine), 0);
}
