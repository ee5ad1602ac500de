/*
 * Checks how long audio sources count as playing, which follows from clip lengths and elapsed
 * frames. Clip lengths come from an audio.json that a test writes into a temporary assets folder,
 * or are added from code. A test writes its files first, then makes the world that reads them,
 * starts a source and runs frames of 1/60 s up to and past the expected end. Warnings and load
 * errors are read from the world's captured log.
 */
#include "platform/audio/audio_source.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../support/temp_assets.h"
#include "platform/audio/audio_clips.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace platform {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  void TearDown() override { world_.reset(); }
  void write(const std::string& relative, const std::string& text) { std::ofstream(dir_ / relative) << text; }
  // Replaces the previous world, so references to its sources and clips end here, and log_ moves
  // on to the new world's log.
  World& makeWorld() {
    WorldOptions o;
    o.assetsDir = dir_.string();
    o.readBuildList = false;
    world_ = std::make_unique<World>(o);
    log_ = &world_->log().capture();
    return *world_;
  }
  AudioSource& source(World& world) {
    auto& s = world.createObject("Speaker").addComponent<AudioSource>();
    return s;
  }

  testsupport::TempAssets assets_{"audio-test"};
  const std::filesystem::path& dir_ = assets_.dir();
  std::unique_ptr<World> world_;
  LogCapture* log_ = nullptr;
};

// The sounding time is the length over the size of the pitch: 1.5 / 2 = 0.75 s, and -1 lasts as
// long as 1.
TEST_F(AudioTest, ASourceStopsAfterClipLengthOverPitch) {
  write("audio.json", R"({"clips": {"metalsound": 1.5}})");
  struct Case {
    float pitch;
    double seconds;  // how long it sounds
  } cases[] = {{1, 1.5}, {2, 0.75}, {0.5f, 3.0}, {-1, 1.5}};
  for (auto& c : cases) {
    World& world = makeWorld();
    AudioSource& s = source(world);
    s.clip = world.system<AudioClips>().get("metalsound");
    s.pitch = c.pitch;
    s.play();
    int frames = static_cast<int>(std::lround(c.seconds * 60));
    // For 1.5 s the end falls on frame 90, so the checks are made after 89 and 91 frames.
    world.runFrames(frames - 1);
    EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch;
    world.runFrames(2);
    EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
  }
}

TEST_F(AudioTest, LoopingPausingAndTimeScale) {
  World& world = makeWorld();
  AudioSource& s = source(world);
  s.clip = world.system<AudioClips>().add("engine", 0.5);
  s.loop = true;
  s.play();
  // 100 frames are about 1.67 s, more than three rounds of the 0.5 s clip, so the time must have
  // wrapped.
  world.runFrames(100);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_GE(s.time(), 0.0);
  EXPECT_LT(s.time(), 0.5);

  s.loop = false;
  world.time().setTimeScale(0);  // a paused game does not hold its sounds
  // 31 frames are just over 0.5 s, enough to finish the clip from wherever the loop had got to.
  world.runFrames(31);
  EXPECT_FALSE(s.isPlaying());

  s.play();
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  // A full second is twice the clip's length; had the pause not held its place, the sound would be
  // over.
  world.runFrames(60);
  s.unPause();
  EXPECT_TRUE(s.isPlaying()) << "a paused sound keeps its place";
  s.stop();
  EXPECT_FALSE(s.isPlaying());

  s.clip = nullptr;
  s.play();
  EXPECT_FALSE(s.isPlaying()) << "no clip, no sound";
}

TEST_F(AudioTest, OneShotsSoundOnTopAndEndByThemselves) {
  World& world = makeWorld();
  AudioSource& s = source(world);
  auto click = world.system<AudioClips>().add("click", 0.25);
  s.playOneShot(click, 0.5f);
  s.playOneShot(click);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.oneShotsSounding(), 2);
  EXPECT_EQ(s.oneShotCount(), 2);
  EXPECT_EQ(s.lastOneShot(), click.get());
  // 0.25 s are 15 frames; the sixteenth is past the end of both.
  world.runFrames(16);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.oneShotsSounding(), 0);
}

TEST_F(AudioTest, ClipLengthsFromTheAssetsFile) {
  write("audio.json", R"({"clips": {"buttonclick": 0.25}})");
  World& world = makeWorld();
  AudioClips& clips = world.system<AudioClips>();
  EXPECT_DOUBLE_EQ(clips.get("buttonclick")->length, 0.25);
  EXPECT_DOUBLE_EQ(clips.get("traliersound")->length, AudioClips::kDefaultLength);
  clips.get("traliersound");
  // The clip was asked for twice but is reported once.
  EXPECT_EQ(log_->count("Audio clip 'traliersound' has no length in audio.json; it plays for 1 s"), 1);

  write("audio.json", R"({"clips": {"buttonclick": "short"}})");
  // The first world and its clips are gone after this call; the rewritten file is read by the new
  // one.
  World& bad = makeWorld();
  // An entry with a bad length is reported and left out.
  EXPECT_FALSE(bad.system<AudioClips>().has("buttonclick"));
  EXPECT_TRUE(log_->contains((dir_ / "audio.json").string() +
                             ": clip 'buttonclick': expected a length in seconds of at least 0, got \"short\""));
}

TEST_F(AudioTest, SceneSourcesNameTheirClipAndPlayOnAwake) {
  write("audio.json", R"({"clips": {"traliersound": 4}})");
  write("scenes/s.scene.json", R"({"objects": [
    {"name": "Truck", "components": [{"type": "AudioSource", "clip": "traliersound", "loop": true, "volume": 0.2}]},
    {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "traliersound", "playOnAwake": false}]}]})");
  World& world = makeWorld();
  world.sceneManager().setBuildList({{0, "s", "scenes/s.scene.json"}});
  ASSERT_TRUE(world.loadSceneNow("s"));
  auto* truck = world.find("Truck")->getComponent<AudioSource>();
  // Truck does not mention playOnAwake, so playing here shows that it is on by default.
  EXPECT_TRUE(truck->isPlaying());
  EXPECT_DOUBLE_EQ(truck->clip->length, 4);
  EXPECT_FLOAT_EQ(truck->volume, 0.2f);
  EXPECT_FALSE(world.find("Quiet")->getComponent<AudioSource>()->isPlaying());
  world.find("Truck")->setActive(false);
  EXPECT_FALSE(truck->isPlaying()) << "a deactivated source falls silent";
}

}  // namespace
}  // namespace platform
