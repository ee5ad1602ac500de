#pragma once
// A temporary assets folder holding one scene, loaded into a fresh World.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../../support/temp_assets.h"
#include "platform/core/world.h"

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override { assets_.emplace("ui-test"); }
  void TearDown() override {
    world_.reset();
    assets_.reset();
  }

  void write(const std::string& relative, const std::string& text) { assets_->write(relative, text); }
  // Loads `objects` (the JSON list of a scene's objects) as the scene "ui"; false on a load error.
  bool load(const std::string& objects, nlohmann::json settings = nlohmann::json::object()) {
    bool loaded = assets_->loadOnlyScene(world_, "ui", "scenes/ui.scene.json", objects, std::move(settings));
    log_ = &world_->log().capture();
    return loaded;
  }
  platform::World& world() { return *world_; }
  platform::LogCapture& log() { return *log_; }

  std::optional<testsupport::TempAssets> assets_;
  std::unique_ptr<platform::World> world_;
  platform::LogCapture* log_ = nullptr;
};
