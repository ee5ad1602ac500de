#pragma once
// A temporary assets folder holding one scene, loaded into a fresh World.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/world.h"

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ui-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
  }
  void TearDown() override {
    world_.reset();
    std::filesystem::remove_all(dir_);
  }

  void write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_ / relative, std::ios::binary) << text;
  }
  // Loads `objects` (the JSON list of a scene's objects) as the scene "ui"; false on a load error.
  bool load(const std::string& objects, nlohmann::json settings = nlohmann::json::object()) {
    write("scenes/ui.scene.json", "{\"objects\": " + objects + "}");
    platform::WorldOptions o;
    o.assetsDir = dir_.string();
    o.readBuildList = false;
    o.settings = std::move(settings);
    world_ = std::make_unique<platform::World>(o);
    log_ = &world_->log().capture();
    world_->sceneManager().setBuildList({{0, "ui", "scenes/ui.scene.json"}});
    return world_->loadSceneNow("ui");
  }
  platform::World& world() { return *world_; }
  platform::LogCapture& log() { return *log_; }

  std::filesystem::path dir_;
  std::unique_ptr<platform::World> world_;
  platform::LogCapture* log_ = nullptr;
};
