#pragma once
// The house-ad loaders of a run, which the boot loader starts once the ad manager exists: the
// full-screen picture saver and the GIF handler, made from the prefab "house_ad_loaders". They
// survive scene loads and begin fetching on their first frame, from the lists the configuration
// holds then.
namespace platform {
class World;
}

namespace MxtAdSdk {

struct HouseAdLoaders {
  static constexpr const char* kPrefab = "house_ad_loaders";
  // Makes them unless they exist already (one per run).
  static void start(platform::World& world);
};

}  // namespace MxtAdSdk
