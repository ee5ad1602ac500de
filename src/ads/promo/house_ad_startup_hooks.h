#pragma once
// How the full-screen house ad reaches the boot loader of the loading scene, which lives in a
// module above this one: when the player closes or taps the house ad, the boot loader continues
// its start-up ads (its StartApp start-up ad or its native ad panel) and learns that StartApp may
// show again. The boot module installs the hooks once per process; without them nothing happens.
#include <functional>
#include <utility>

namespace platform {
class World;
}

namespace MxtAdSdk {

struct HouseAdStartupHooks {
  // The start-up follow-up after a house ad was dismissed (closed or tapped).
  std::function<void(platform::World&)> afterHouseAdDismissed;
  // Sets the boot loader's ShowstartAppFlag to "yes".
  std::function<void(platform::World&)> allowStartApp;

  // Installs the hooks and returns the ones in force before (tests put those back).
  static HouseAdStartupHooks install(HouseAdStartupHooks hooks) {
    HouseAdStartupHooks previous = std::move(current());
    current() = std::move(hooks);
    return previous;
  }
  static void dismissed(platform::World& world) {
    if (current().afterHouseAdDismissed) current().afterHouseAdDismissed(world);
  }
  static void startAppAllowed(platform::World& world) {
    if (current().allowStartApp) current().allowStartApp(world);
  }

 private:
  static HouseAdStartupHooks& current() {
    static HouseAdStartupHooks hooks;
    return hooks;
  }
};

}  // namespace MxtAdSdk
