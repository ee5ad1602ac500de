#pragma once
// How the mediation layer reaches the house ads of the maker's own games, which live in a module
// above it (ads/promo). The promo module installs the hooks once per process (a static registrar
// in one of its source files); the mediation layer only calls them, so nothing here includes
// upward. With no hooks installed every query answers false and nothing is shown: the house ad
// is simply never available, as on a device whose cache is empty.
//
// What the mediation controller does with them:
//   "homead" step and the fallback chain: the house ad is available when the configuration's
//   full-screen list (ZorvikAds::arlistfullinster) is not empty and fullScreenFirstAvailable()
//   holds; showing it hides every banner and loads the house-ad scene (kHouseAdSceneIndex)
//   additively over the current scene, unless a house-ad scene is already up
//   (fullScreenShowing() or that scene loaded or about to load), in which case nothing more is
//   loaded and the step still counts as shown.
// What the native ad panels do with them:
//   a panel whose native ad and big banner both failed activates its "GifSplash" child; the GIF
//   slot component there (ads/promo) picks the GIF itself. gifAvailable() lets a panel or a test
//   ask whether any GIF house ad is loaded.
// The promo module calls down into mediation freely (AdsMainManagerController::hide_Banner,
// raise_fullinster_crossbtn_Event, AdsManagerMainMenu::show_Big_banner / hide_Big_banner, ...).
#include <functional>

namespace platform {
class World;
}

namespace MxtAdSdk {

// Build index of the full-screen house-ad scene, always loaded additively on top.
inline constexpr int kHouseAdSceneIndex = 3;

struct HouseAdHooks {
  // The first picture of the full-screen list is in the cache (FuLLInster_ImageSaver::is_firstAvailable).
  std::function<bool(platform::World&)> fullScreenFirstAvailable;
  // A full-screen house-ad picture is on screen now (FullInster_ImageController::HomeadIsShowing).
  std::function<bool(platform::World&)> fullScreenShowing;
  // At least one GIF house ad is loaded (MyGifHandler holds a GIF).
  std::function<bool(platform::World&)> gifAvailable;

  // Installs the hooks for the whole process and returns the ones in force before (tests put
  // those back when they are done).
  static HouseAdHooks install(HouseAdHooks hooks) {
    HouseAdHooks previous = std::move(current());
    current() = std::move(hooks);
    return previous;
  }
  static const HouseAdHooks& installed() { return current(); }

  // The queries; false when the hook is not installed.
  static bool isFullScreenFirstAvailable(platform::World& world) {
    return ask(&HouseAdHooks::fullScreenFirstAvailable, world);
  }
  static bool isFullScreenShowing(platform::World& world) { return ask(&HouseAdHooks::fullScreenShowing, world); }
  static bool isGifAvailable(platform::World& world) { return ask(&HouseAdHooks::gifAvailable, world); }

 private:
  static HouseAdHooks& current() {
    static HouseAdHooks hooks;
    return hooks;
  }
  static bool ask(std::function<bool(platform::World&)> HouseAdHooks::*hook, platform::World& world) {
    const auto& fn = current().*hook;
    return fn ? fn(world) : false;
  }
};

}  // namespace MxtAdSdk
