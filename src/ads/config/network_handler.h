#pragma once
// One download of a configuration document: the URL of the current document kind, an HTTP GET,
// and the waiting routine on the delegate behaviour that hands the result over. A handler
// serves exactly one fetch; the routine keeps it alive until the result is delivered.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class WebRequest;
}

namespace MxtAdSdk {

class MXTNetworkHandlerDelegate;

class NetworkHandler : public std::enable_shared_from_this<NetworkHandler> {
 public:
  static std::shared_ptr<NetworkHandler> create(MXTNetworkHandlerDelegate& delegate);

  std::string url;
  std::string package;  // not used by the fetch
  platform::Ref<MXTNetworkHandlerDelegate> networkDelegate;

  // url = ZorvikAds.UR for a global document, ZorvikAds.AUR for an account document.
  void seturl();
  // The write-only property: sends the request when the device has a network.
  void setPackage(std::string_view value);
  void SendRequest();

 private:
  explicit NetworkHandler(MXTNetworkHandlerDelegate& delegate);
  static platform::Routine WaitForRequest(std::shared_ptr<NetworkHandler> self, platform::WebRequest request);
};

}  // namespace MxtAdSdk
