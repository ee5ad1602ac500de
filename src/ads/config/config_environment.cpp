/*
 * Builds the random generator once and keeps it, so a seed set after first use is ignored.
 */
#include "ads/config/config_environment.h"

namespace MxtAdSdk {

ConfigRandom& ConfigContext::random() {
  auto& r = random_.get();
  if (!r) {
    const auto& seed = environment->seed;
    r.emplace(seed ? *seed : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
  }
  return *r;
}

}  // namespace MxtAdSdk
