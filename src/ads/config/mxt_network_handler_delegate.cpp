/*
 * Turns both outcomes of a fetch into one ZorvikAds::init() call and registers the two callbacks
 * as operations.
 */
#include "ads/config/mxt_network_handler_delegate.h"

#include "ads/config/zorvik_ads.h"
#include "platform/core/type_registry.h"

namespace MxtAdSdk {

// The error message is dropped; nullopt, unlike an empty text, marks no data.
void MXTNetworkHandlerDelegate::NetworkCallFailure(std::string) { ZorvikAds::init(std::nullopt); }

void MXTNetworkHandlerDelegate::NetworkCallSuccess(std::string data) { ZorvikAds::init(data); }

REGISTER_COMPONENT(MXTNetworkHandlerDelegate, platform::Component) {
  t.operation("NetworkCallFailure", &MXTNetworkHandlerDelegate::NetworkCallFailure)
      .operation("NetworkCallSuccess", &MXTNetworkHandlerDelegate::NetworkCallSuccess);
}

}  // namespace MxtAdSdk
