#pragma once
#include <cstdint>
#include <random>

namespace MxtAdSdk {

// Uniform picks from a seedable generator; the same seed gives the same picks on every machine.
class ConfigRandom {
 public:
  explicit ConfigRandom(uint64_t seed) : engine_(seed) {}
  // Uniform in [0, n); n > 0.
  int pick(int n);

 private:
  std::mt19937_64 engine_;
};

}  // namespace MxtAdSdk
