#pragma once
// Ad call helpers used by the game's screens. Not in this build yet: the calls do nothing.
#include "platform/core/run_static.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdCallingHelper {
 public:
  // A result panel with a native ad slot is open.
  static inline platform::RunStatic<bool> PanelActivate{false};

  static void HideBigBanner(platform::World&) { PanelActivate = false; }
};

}  // namespace MxtAdSdk
