/*
 * Turns the state of the audio sources into a few synthesized sounds, by polling once a frame
 * instead of receiving events. update() compares play and one-shot counters with those stored for
 * the source in seen_, and an increase becomes a click. Looping sources compete by volume for two
 * tones, and the loudest of each kind is sent to the output after the walk.
 */
#include "platform/render/audio_bridge.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/sound_output.h"

namespace platform {

namespace {

// Lowercases the characters of name but not those of word, so word must be passed in lower case:
// "Engine_RPM" matches "rpm".
bool mentions(std::string_view name, std::string_view word) {
  return std::search(name.begin(), name.end(), word.begin(), word.end(),
                     [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; }) != name.end();
}

}  // namespace

void AudioBridge::update() {
  ++frame_;
  if (std::string note = sound_.takeNote(); !note.empty()) world_.log().info(note);
  float engineVolume = 0, enginePitch = 1, humVolume = 0, humPitch = 1;
  world_.forEachObject([&](GameObject& g) {
    if (!g.activeInHierarchy()) return;
    for (const auto& c : g.components()) {
      auto* s = dynamic_cast<AudioSource*>(c.get());
      if (!s || s->destroyed() || !s->enabled()) continue;
      Seen& seen = seen_[s];
      // A source met for the first time takes its current counts as the baseline, so earlier plays
      // cause no click.
      if (seen.source != s) seen = Seen{Ref<AudioSource>(s), s->playCount(), s->oneShotCount(), frame_};
      bool started = s->playCount() > seen.plays && !s->loop;
      bool shot = s->oneShotCount() > seen.oneShots;
      seen.plays = s->playCount();
      seen.oneShots = s->oneShotCount();
      seen.frame = frame_;
      // The counters are stored before this check, so plays made while muted do not click after
      // unmuting.
      if (s->mute) continue;
      if (started || shot) sound_.click();
      if (!s->loop || !s->isPlaying() || !s->clip) continue;
      const std::string& name = s->clip->name;
      if (mentions(name, "engine") || mentions(name, "rpm")) {
        if (s->volume > engineVolume) {
          engineVolume = s->volume;
          enginePitch = std::fabs(s->pitch);
        }
      } else if (mentions(name, "lift") || mentions(name, "hum") || mentions(name, "motor")) {
        if (s->volume > humVolume) {
          humVolume = s->volume;
          humPitch = std::fabs(s->pitch);
        }
      }
    }
  });
  sound_.setLoop(LoopSound::Engine, enginePitch, engineVolume);
  sound_.setLoop(LoopSound::Hum, humPitch, humVolume);
  // At frame 300 this drops entries last seen before frame 299.
  if (frame_ % 300 == 0)
    for (auto it = seen_.begin(); it != seen_.end();)
      it = it->second.frame < frame_ - 1 ? seen_.erase(it) : std::next(it);
}

}  // namespace platform
