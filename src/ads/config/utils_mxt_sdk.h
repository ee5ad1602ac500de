#pragma once
// Trace lines of the ad SDK (written only while debugging is on) and the reachability test.
#include <string_view>

#include "platform/core/run_static.h"

namespace MxtAdSdk {

struct UtilsMxtSdk {
  static inline platform::RunStatic<bool> isDebugOn{false};
  static void Log(std::string_view text);
  static bool isInternetConnected();
};

// A line written to the log directly, whatever isDebugOn says.
void writeLog(std::string_view text);

}  // namespace MxtAdSdk
