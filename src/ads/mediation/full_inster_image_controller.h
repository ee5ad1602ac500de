#pragma once
// The full-screen house ad's flags: shown over the loading scene, a picture on screen.
#include "platform/core/run_static.h"

namespace MxtAdSdk {

class FullInster_ImageController {
 public:
  static inline platform::RunStatic<bool> isLoadingScene{false};
  // A house-ad picture is on screen.
  static inline platform::RunStatic<bool> HomeadIsShowing{false};
};

}  // namespace MxtAdSdk
