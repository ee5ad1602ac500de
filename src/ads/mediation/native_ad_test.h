#pragma once
// The native ad panel's start flag as the main menu sets it.
#include "platform/core/run_static.h"

namespace MxtAdSdk {

class NativeAdTest {
 public:
  static inline platform::RunStatic<bool> native_Start{false};
  // Some native ad has loaded in this run (the boot loader closes its panel at the timer).
  static inline platform::RunStatic<bool> NativeLoaded{false};
};

}  // namespace MxtAdSdk
