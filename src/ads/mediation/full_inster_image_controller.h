#pragma once
// The full-screen house ad's loading-scene flag as the main menu clears it.
#include "platform/core/run_static.h"

namespace MxtAdSdk {

class FullInster_ImageController {
 public:
  static inline platform::RunStatic<bool> isLoadingScene{false};
};

}  // namespace MxtAdSdk
