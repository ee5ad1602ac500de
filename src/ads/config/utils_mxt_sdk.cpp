/*
 * Sends log lines and the network test through the current ConfigContext environment.
 */
#include "ads/config/utils_mxt_sdk.h"

#include "ads/config/config_environment.h"
#include "platform/core/log.h"

namespace MxtAdSdk {

void writeLog(std::string_view text) {
  if (auto* log = ConfigContext::environment->log) log->info(text);
}

void UtilsMxtSdk::Log(std::string_view text) {
  if (*isDebugOn) writeLog(text);
}

bool UtilsMxtSdk::isInternetConnected() {
  const auto& reachable = ConfigContext::environment->isReachable;
  // With no test installed the device counts as connected, so requests are still attempted.
  return !reachable || reachable();
}

}  // namespace MxtAdSdk
