#pragma once
// Starts the IronSource SDK. The controller and the boot loader call the SDK directly for ads.
#include "platform/core/component.h"

namespace MxtAdSdk {

class IronSourceStart : public platform::Component {
 public:
  static constexpr const char* kUserId = "uniqueUserId";

  void start() override;
  // The application was paused or resumed.
  void OnApplicationPause(bool isPaused);
  void Back();
};

}  // namespace MxtAdSdk
