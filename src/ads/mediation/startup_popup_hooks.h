#pragma once
// What the start-up pop-up (PopupView) asks of the modules above the mediation layer: the boot
// loader of the loading scene and the full-screen house ad. Each module sets its own members
// once per process (a static registrar in one of its source files); an unset member does
// nothing, as before that module is built. Tests set them and put them back.
#include <functional>
#include <string>

namespace platform {
class World;
}

namespace MxtAdSdk {

struct StartupPopupHooks {
  using Call = std::function<void(platform::World&)>;
  // The boot loader (Zorviklocal).
  Call hidePopupPanels;        // deactivates its NativePopup and panelhomead elements
  Call clearAdManagerCreated;  // admanagercreated = false
  Call showStartApp;           // ShowStartApp()
  Call loadNativePanel;        // laodfbantivead()
  Call setFourthCheck;         // fourthcheck = true
  std::function<void(platform::World&, const std::string&)> setShowstartAppFlag;
  // The full-screen house ad: the next showing is over the loading scene (isLoadingScene).
  Call markHouseAdFromLoadingScene;

  static StartupPopupHooks& installed() {
    static StartupPopupHooks hooks;
    return hooks;
  }
  static void run(const Call StartupPopupHooks::*hook, platform::World& world) {
    if (const Call& fn = installed().*hook) fn(world);
  }
};

}  // namespace MxtAdSdk
