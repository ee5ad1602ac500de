#pragma once
// Values the screens of a run share.
#include "platform/core/run_static.h"

namespace game {

struct GlobalScripts {
  // The mission chosen on a mission screen.
  static inline platform::RunStatic<int> CurrLevelIndex{1};
};

}  // namespace game
