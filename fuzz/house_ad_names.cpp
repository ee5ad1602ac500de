// The house-ad URL to package id rule and the persistent-data name check, with arbitrary URLs.
// Properties:
//  - a package id is the last path segment of the URL without its extension: no "/" in it;
//  - every cache name made from it (icon, full-screen picture, GIF frames and index) and the URL
//    itself taken as a name is either refused with a reason or resolves to a file directly in the
//    persistent data folder, never anywhere else;
//  - the icons' own package rule (text unchanged without "/" or ".") gives names that are refused
//    or lie directly in the folder too, and a package the cache accepts (cacheNameProblem empty)
//    has every one of its names accepted by the folder;
//  - the random icon pick of other platforms is one of the first nine packages.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ads/config/config_environment.h"
#include "ads/config/zorvik_ads.h"
#include "ads/promo/house_ad_cache_names.h"
#include "fuzz_check.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace fs = std::filesystem;
using MxtAdSdk::ZorvikAds;

namespace {

struct Folder {
  std::string root;
  std::unique_ptr<platform::World> world;
  Folder() {
    std::string tmpl = (fs::temp_directory_path() / "fuzz-data-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(tmpl.data()) != nullptr, "cannot create a temporary folder");
    root = fs::canonical(tmpl).string();
    platform::WorldOptions options;
    options.dataDir = root;
    options.readBuildList = false;
    world = std::make_unique<platform::World>(options);
  }
  ~Folder() {
    world.reset();
    fs::remove_all(root);
  }
};

Folder& folder() {
  static Folder f;
  return f;
}

void checkName(std::string_view name) {
  auto& paths = folder().world->system<platform::DataPaths>();
  platform::PathResult r = FUZZ_NO_THROW("persistentFile", paths.persistentFile(name));
  if (!r.ok()) {
    FUZZ_CHECK(r.path.empty(), "a refused name still has a path");
    return;
  }
  fs::path p(r.path);
  FUZZ_CHECK(p.parent_path() == fs::path(folder().root), "a name resolves outside the persistent folder: " + r.path);
  FUZZ_CHECK(p.filename() == fs::path(std::string(name)), "the file name is not the name given");
  FUZZ_CHECK(p.lexically_normal() == p, "the resolved path is not in normal form: " + r.path);
  FUZZ_CHECK(fs::weakly_canonical(p).parent_path() == fs::path(folder().root), "the name leaves the folder: " + r.path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view url(reinterpret_cast<const char*>(data), size);
  checkName(url);

  auto package = FUZZ_NO_THROW("GetProductName", ZorvikAds::GetProductName(url));
  if (package) {
    FUZZ_CHECK(package->find('/') == std::string::npos, "a package id with a \"/\"");
    FUZZ_CHECK(!package->empty(), "an empty package id");
    for (const std::string& name :
         {*package + ".png", *package + "%fullinster.png", *package + "_gif_0.png", *package + "_gif_.txt"}) {
      checkName(name);
    }
  }

  const std::string icon = FUZZ_NO_THROW("iconProductName", MxtAdSdk::iconProductName(url));
  const bool accepted = MxtAdSdk::cacheNameProblem(icon).empty();
  auto& paths = folder().world->system<platform::DataPaths>();
  for (const std::string& name : {MxtAdSdk::iconFileName(icon), MxtAdSdk::fullScreenFileName(icon),
                                  MxtAdSdk::gifFrameFileName(icon, 999), MxtAdSdk::gifIndexFileName(icon)}) {
    checkName(name);
    if (accepted)
      FUZZ_CHECK(paths.persistentFile(name).ok(), "a package the cache accepts gives a refused name: " + name);
  }

  // Other platforms: the icon URL comes from the package array, split from the input at "\n".
  platform::RunStatics::resetAll();
  MxtAdSdk::ConfigContext::environment->seed = size;
  size_t start = 0;
  for (size_t i = 0; i < 10; ++i) {
    size_t end = std::min(url.find('\n', start), url.size());
    (*ZorvikAds::arrpackages)[i] =
        std::string(url.substr(std::min(start, url.size()), end - std::min(start, url.size())));
    start = end + 1;
  }
  auto pick = ZorvikAds::getaddsurlpackage();
  bool among = false;
  for (size_t i = 0; i < 9; ++i) among = among || (*ZorvikAds::arrpackages)[i] == pick;
  FUZZ_CHECK(among, "the random pick is not one of the first nine packages");
  platform::RunStatics::resetAll();
  return 0;
}
