#pragma once
// What the ad configuration reaches outside itself: the log, the preferences store, whether the
// game runs on Android, the package manager's installed-app test, analytics, reachability and
// the random source of the popup pick. A World fills it (ZorvikAds::attach); tests and the
// maker's tool fill it directly.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ads/config/config_random.h"
#include "platform/core/run_static.h"

namespace platform {
class Log;
class Prefs;
class World;
}  // namespace platform

namespace MxtAdSdk {

struct ConfigEnvironment {
  platform::World* world = nullptr;  // the run attached, if any
  platform::Log* log = nullptr;
  platform::Prefs* prefs = nullptr;
  bool android = true;
  // Installed-app test of the package manager (Android only); null: nothing is installed.
  std::function<bool(std::string_view packageId)> isInstalled;
  // Analytics event of the ad layer (Facebook app event when initialised, Flurry event).
  std::function<void(std::string_view name)> analyticsEvent;
  // Network reachability (local-area or carrier network); null: reachable.
  std::function<bool()> isReachable;
  // Hides the boot loader's house-ad panel when start-up finds no network.
  std::function<void()> hideHouseAdPanel;
  // Seed of the random source; none: a seed from the system's random device.
  std::optional<uint64_t> seed;
};

struct ConfigContext {
  static inline platform::RunStatic<ConfigEnvironment> environment{ConfigEnvironment()};
  // The random source, created from environment.seed on first use in a run.
  static ConfigRandom& random();

 private:
  static inline platform::RunStatic<std::optional<ConfigRandom>> random_{std::optional<ConfigRandom>()};
};

}  // namespace MxtAdSdk
