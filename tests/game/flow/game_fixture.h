#pragma once
// A World on the game's own assets: the real scenes of the build, the store in memory.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

class GameFixture : public ::testing::Test {
 protected:
  void TearDown() override { world_.reset(); }

  // A fresh run with `prefs` in the store, showing `scene` (name or build index); `settings` over
  // those of the build.
  platform::World& open(const std::string& scene, const nlohmann::json& prefs = nlohmann::json::object(),
                        const nlohmann::json& settings = nlohmann::json::object()) {
    platform::WorldOptions o;
    o.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
    o.settings = settings;
    world_ = std::make_unique<platform::World>(o);
    log_ = &world_->log().capture();
    world_->system<platform::Input>();
    world_->system<platform::Ui>();
    for (auto& [k, v] : prefs.items()) world_->prefs().setInt(k, v.get<int>());
    EXPECT_TRUE(world_->loadSceneNow(scene)) << (log_->lines().empty() ? "" : log_->lines().back());
    world_->frame();
    return *world_;
  }
  platform::World& world() { return *world_; }
  platform::LogCapture& log() { return *log_; }
  int pref(const char* key) { return world_->prefs().getInt(key); }
  std::string sceneName() { return world_->activeScene() ? world_->activeScene()->name() : "(none)"; }

  // Presses a button and runs the frame in which its response takes effect.
  void click(const std::string& path) {
    ASSERT_EQ(world_->system<platform::Ui>().press(path), platform::ClickResult::Clicked) << path;
    world_->frame();
  }
  void key(const char* name, bool down) { world_->system<platform::Input>().setKey(name, down); }
  // Presses and releases a key over two frames.
  void tapKey(const char* name) {
    key(name, true);
    world_->frame();
    key(name, false);
    world_->frame();
  }
  bool active(const std::string& path) {
    platform::GameObject* g = world_->find(path, true);
    EXPECT_NE(g, nullptr) << path;
    return g && g->activeInHierarchy();
  }
  template <class T>
  T& component() {
    T* c = world_->findObjectOfType<T>(true);
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // Frames until the active scene is `name`, at most `seconds` of game time.
  bool runUntilScene(const std::string& name, double seconds) {
    const double end = world_->time().unscaledTime() + seconds;
    while (sceneName() != name && world_->time().unscaledTime() < end) world_->frame();
    return sceneName() == name;
  }
  // Every line logged as an error is also in the capture; this finds one containing `part`.
  bool logged(const std::string& part) {
    for (auto& l : log_->lines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<platform::World> world_;
  platform::LogCapture* log_ = nullptr;
};
