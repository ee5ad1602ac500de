#pragma once
// A fresh assets folder for one test: under the temp folder, named after the process and the
// running test (test programs run in parallel and must never share one), with the sub-folders
// asked for, removed with everything in it when the helper goes away.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace testsupport {

class TempAssets {
 public:
  explicit TempAssets(std::string_view prefix, std::initializer_list<std::string_view> folders = {"scenes"}) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : test) {
      if (c == '/') c = '_';  // parameterised tests are named "Name/0"
    }
    dir_ =
        std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + test);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (std::string_view folder : folders) std::filesystem::create_directories(dir_ / folder);
  }
  ~TempAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

  void write(const std::string& relative, const std::string& text) const {
    std::ofstream(dir_ / relative, std::ios::binary) << text;
  }

  // Options of a World that reads its assets from this folder.
  platform::WorldOptions options() const {
    platform::WorldOptions o;
    o.assetsDir = dir_.string();
    return o;
  }

  // Writes `objects` (the JSON list of a scene's objects) as the scene file `file`, makes a new
  // World on this folder whose build list is that one scene under `name`, with its log captured,
  // and loads the scene; false on a load error.
  bool loadOnlyScene(std::unique_ptr<platform::World>& world, const std::string& name, const std::string& file,
                     const std::string& objects, nlohmann::json settings = nlohmann::json::object()) const {
    write(file, "{\"objects\": " + objects + "}");
    platform::WorldOptions o = options();
    o.readBuildList = false;
    o.settings = std::move(settings);
    world = std::make_unique<platform::World>(o);
    world->log().capture();
    world->sceneManager().setBuildList({{0, name, file}});
    return world->loadSceneNow(name);
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace testsupport
