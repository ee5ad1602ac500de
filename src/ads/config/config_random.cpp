#include "ads/config/config_random.h"

namespace MxtAdSdk {

int ConfigRandom::pick(int n) {
  if (n <= 1) return 0;
  // Rejection sampling keeps the pick uniform for any n.
  const uint64_t range = static_cast<uint64_t>(n);
  const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  uint64_t v;
  do {
    v = engine_();
  } while (v >= limit);
  return static_cast<int>(v % range);
}

}  // namespace MxtAdSdk
