#pragma once
// A temporary assets folder holding one scene, loaded into a fresh World.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/world.h"

class TransportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("transport-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
  }
  void TearDown() override {
    world_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Loads `objects` (the JSON list of a scene's objects) as the scene "Level"; false on a load error.
  bool load(const std::string& objects) {
    std::ofstream(dir_ / "scenes/level.scene.json") << "{\"objects\": " << objects << "}";
    platform::WorldOptions o;
    o.assetsDir = dir_.string();
    o.readBuildList = false;
    world_ = std::make_unique<platform::World>(o);
    log_ = &world_->log().capture();
    world_->sceneManager().setBuildList({{0, "Level", "scenes/level.scene.json"}});
    return world_->loadSceneNow("Level");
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

  std::filesystem::path dir_;
  std::unique_ptr<platform::World> world_;
  platform::LogCapture* log_ = nullptr;
};
