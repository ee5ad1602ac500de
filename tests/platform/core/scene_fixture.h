#pragma once
// A temporary assets folder with scene files and a build list, for tests that load scenes.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/temp_assets.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override { assets_.emplace("core-test", std::initializer_list<std::string_view>{"scenes", "prefabs"}); }
  void TearDown() override { assets_.reset(); }

  void write(const std::string& relative, const std::string& text) { assets_->write(relative, text); }
  // Writes build.json listing the given scene names (files scenes/<name>.scene.json).
  void buildList(const std::vector<std::string>& names) {
    std::string s = "{\"scenes\": [";
    for (size_t i = 0; i < names.size(); ++i)
      s += (i ? "," : "") + std::string("{\"name\": \"") + names[i] + "\", \"file\": \"scenes/" + names[i] +
           ".scene.json\"}";
    write("build.json", s + "]}");
  }
  platform::WorldOptions options() { return assets_->options(); }

  std::optional<testsupport::TempAssets> assets_;
};
