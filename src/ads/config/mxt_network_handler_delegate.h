#pragma once
// The base of every behaviour that can start a configuration fetch (the boot loader, the main
// menu). It receives the fetch result and runs the handler's waiting routine. Both callbacks
// hand the result to the ad SDK; behaviours that override them do the same.
#include <string>

#include "platform/core/component.h"

namespace MxtAdSdk {

class MXTNetworkHandlerDelegate : public platform::Component {
 public:
  virtual void NetworkCallFailure(std::string errorMsg);
  virtual void NetworkCallSuccess(std::string data);
};

}  // namespace MxtAdSdk
