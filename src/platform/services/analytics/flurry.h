#pragma once
// The Flurry analytics SDK as the game uses it.
#include <string_view>

namespace platform {

class Flurry {
 public:
  virtual ~Flurry() = default;
  virtual void startSession(std::string_view apiKey) = 0;
  virtual void logEvent(std::string_view name) = 0;
};

}  // namespace platform
