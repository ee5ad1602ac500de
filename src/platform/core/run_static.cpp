/*
 * Keeps the reset callbacks in a function-local static, which exists as soon as the first static
 * object registers.
 */
#include "platform/core/run_static.h"

namespace platform {

std::vector<std::function<void()>>& RunStatics::registry() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

void RunStatics::add(std::function<void()> reset) { registry().push_back(std::move(reset)); }

void RunStatics::resetAll() {
  for (auto& reset : registry()) reset();
}

}  // namespace platform
