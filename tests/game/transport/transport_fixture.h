#pragma once
// A temporary assets folder holding one scene, loaded into a fresh World.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../../support/temp_assets.h"
#include "platform/core/world.h"

class TransportFixture : public ::testing::Test {
 protected:
  void SetUp() override { assets_.emplace("transport-test"); }
  void TearDown() override {
    world_.reset();
    assets_.reset();
  }

  // Loads `objects` (the JSON list of a scene's objects) as the scene "Level"; false on a load error.
  bool load(const std::string& objects) {
    bool loaded = assets_->loadOnlyScene(world_, "Level", "scenes/level.scene.json", objects);
    log_ = &world_->log().capture();
    return loaded;
  }
  platform::World& world() { return *world_; }
  platform::LogCapture& log() { return *log_; }
  platform::GameObject& object(const std::string& path) {
    platform::GameObject* g = world_->find(path, true);
    EXPECT_NE(g, nullptr) << path;
    return *g;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }
  bool logged(const std::string& part) {
    for (auto& l : log_->lines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::optional<testsupport::TempAssets> assets_;
  std::unique_ptr<platform::World> world_;
  platform::LogCapture* log_ = nullptr;
};
