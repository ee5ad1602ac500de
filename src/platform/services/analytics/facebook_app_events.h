#pragma once
// The Facebook SDK's app events as the game uses them.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class FacebookAppEvents {
 public:
  virtual ~FacebookAppEvents() = default;
  // The first app id of the SDK's settings.
  virtual void setAppId(const std::string& appId) = 0;
  virtual bool isInitialized() const = 0;
  // Initialises the SDK; `onInitComplete` runs on the main thread once it is done.
  virtual void init(std::function<void()> onInitComplete) = 0;
  virtual void activateApp() = 0;
  // An app event with a value and no parameters.
  virtual void logAppEvent(std::string_view name, double value) = 0;
};

}  // namespace platform
