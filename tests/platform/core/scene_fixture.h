#pragma once
// A temporary assets folder with scene files and a build list, for tests that load scenes.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/world.h"

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("core-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
    std::filesystem::create_directories(dir_ / "prefabs");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_ / relative) << text;
  }
  // Writes build.json listing the given scene names (files scenes/<name>.scene.json).
  void buildList(const std::vector<std::string>& names) {
    std::string s = "{\"scenes\": [";
    for (size_t i = 0; i < names.size(); ++i)
      s += (i ? "," : "") + std::string("{\"name\": \"") + names[i] + "\", \"file\": \"scenes/" + names[i] +
           ".scene.json\"}";
    write("build.json", s + "]}");
  }
  platform::WorldOptions options() {
    platform::WorldOptions o;
    o.assetsDir = dir_.string();
    return o;
  }

  std::filesystem::path dir_;
};
