// Scene and prefab files with arbitrary contents, loaded the way the game loads them: a build
// list naming scenes/fuzz.scene.json, and prefabs/P.prefab.json for objects made from "P".
// Input: the scene text, NUL, the prefab text (none: no prefab file).
// Properties: loading never raises past the world; a file that does not load is reported in the
// log and leaves no scene and no object behind; one that loads is the active scene and every
// object in it hangs from its parent.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_check.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace fs = std::filesystem;

namespace {

// A temporary assets folder for the whole run, removed at exit.
struct AssetsFolder {
  fs::path path;
  AssetsFolder() {
    std::string tmpl = (fs::temp_directory_path() / "fuzz-scene-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(tmpl.data()) != nullptr, "cannot create a temporary folder");
    path = tmpl;
    fs::create_directories(path / "scenes");
    fs::create_directories(path / "prefabs");
    std::ofstream(path / "build.json") << R"({"scenes": [{"name": "Fuzz", "file": "scenes/fuzz.scene.json"}]})";
  }
  ~AssetsFolder() { fs::remove_all(path); }
};

const fs::path& assets() {
  static const AssetsFolder dir;
  return dir.path;
}

void put(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  FUZZ_CHECK(out.good(), "cannot write " + path.string());
}

void checkTree(const platform::GameObject& object, const platform::GameObject* parent) {
  FUZZ_CHECK(object.parent() == parent, "an object not under its parent");
  for (const auto& child : object.children()) checkTree(*child, &object);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t nul = input.find('\0');
  put(assets() / "scenes" / "fuzz.scene.json", input.substr(0, nul));
  fs::remove(assets() / "prefabs" / "P.prefab.json");
  if (nul != std::string_view::npos) put(assets() / "prefabs" / "P.prefab.json", input.substr(nul + 1));

  platform::WorldOptions options;
  options.assetsDir = assets().string();
  platform::World world(options);
  auto& log = world.log().capture();
  bool loaded = FUZZ_NO_THROW("World::loadSceneNow", world.loadSceneNow("Fuzz"));
  if (!loaded) {
    FUZZ_CHECK(world.loadedScenes().empty(), "a scene that did not load is in the world");
    int objects = 0;
    world.forEachObject([&](platform::GameObject&) { ++objects; });
    FUZZ_CHECK(objects == 0, "objects of a scene that did not load are in the world");
    FUZZ_CHECK(!log.lines().empty(), "a scene that did not load was not reported");
    return 0;
  }
  FUZZ_CHECK(world.activeScene() && world.activeScene()->name() == "Fuzz", "the loaded scene is not active");
  for (const auto& root : world.activeScene()->rootObjects()) checkTree(*root, nullptr);
  return 0;
}
