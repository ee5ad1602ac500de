#pragma once
// What the house ads ask of the mediation layer when they appear and go away: banners hidden
// and brought back, the controller's cross-button event, the native ad of a result or pause
// panel shown again.
namespace platform {
class World;
}

namespace MxtAdSdk {

struct HouseAdMediationCalls {
  // On appearing: the big banner hidden if it is meant to be showing, every standard banner hidden.
  static void hideBanners(platform::World& world);
  // The big banner is meant to be showing (AdsManagerMainMenu.IsBigBannerShowing; hiding it
  // keeps the flag).
  static bool bigBannerMeant();
  // Raises the controller's cross-button event (the scene companions reload their banners).
  static void raiseCrossButton(platform::World& world);
  // A native ad panel is up (NativeAdTest.nativeShowing).
  static bool nativeShowing();
  // A result or pause panel is up (AdCallingHelper.PanelActivate).
  static bool panelActive();
  // Shows the native ad of that panel again.
  static void showNativeAgain(platform::World& world);
  // Shows the big banner again.
  static void showBigBanner(platform::World& world);
};

}  // namespace MxtAdSdk
