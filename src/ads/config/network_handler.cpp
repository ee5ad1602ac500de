/*
 * Fetches one configuration document over HTTP and reports the outcome to a delegate. The address
 * has to be in place, through seturl or by direct assignment, before setPackage triggers the
 * request. The wait runs as a routine on the delegate, which ends in either NetworkCallSuccess or
 * NetworkCallFailure.
 */
#include "ads/config/network_handler.h"

#include "ads/config/config_document_kind.h"
#include "ads/config/mxt_network_handler_delegate.h"
#include "ads/config/utils_mxt_sdk.h"
#include "ads/config/zorvik_ads.h"
#include "platform/core/world.h"
#include "platform/net/web_client.h"

namespace MxtAdSdk {

NetworkHandler::NetworkHandler(MXTNetworkHandlerDelegate& delegate) : networkDelegate(&delegate) {}

std::shared_ptr<NetworkHandler> NetworkHandler::create(MXTNetworkHandlerDelegate& delegate) {
  return std::shared_ptr<NetworkHandler>(new NetworkHandler(delegate));
}

void NetworkHandler::seturl() {
  // A kind other than these two leaves url as it was.
  if (*xmltype == XML::Global) url = ZorvikAds::UR->str();
  else if (*xmltype == XML::AGlobal) url = ZorvikAds::AUR->str();
}

void NetworkHandler::setPackage(std::string_view) {
  if (UtilsMxtSdk::isInternetConnected()) {
    SendRequest();
  } else {
    // Offline, the log line is the only outcome: neither delegate callback runs.
    writeLog("Internet Not Available...");
  }
}

void NetworkHandler::SendRequest() {
  MXTNetworkHandlerDelegate* delegate = networkDelegate.get();
  if (!delegate) return;
  platform::WebRequest request = delegate->world().system<platform::WebClient>().get(url);
  UtilsMxtSdk::Log("URL is: " + url);
  // shared_from_this needs a handler already owned by a shared_ptr, which the private constructor
  // and create ensure.
  delegate->startRoutine(WaitForRequest(shared_from_this(), request), "WaitForRequest");
}

platform::Routine NetworkHandler::WaitForRequest(std::shared_ptr<NetworkHandler> self, platform::WebRequest request) {
  platform::WebRequest done = co_await request;
  // Looked up again after the wait, because the delegate may have gone while the request was
  // running.
  MXTNetworkHandlerDelegate* delegate = self->networkDelegate.get();
  if (delegate) {
    if (!done.error().empty()) {
      UtilsMxtSdk::Log("WWW Error: " + done.error());
      delegate->NetworkCallFailure(done.error());
    } else {
      std::string text = done.text();
      if (text.find("site-info") != std::string::npos) {
        // A hosting placeholder page stands for a missing document.
        UtilsMxtSdk::Log("URL is: " + self->url);
        delegate->NetworkCallFailure("No Ad File Found");
      } else {
        UtilsMxtSdk::Log("WWW Ok!: " + text);
        delegate->NetworkCallSuccess(std::move(text));
      }
    }
  }
  // Cleared after the callback, so a later SendRequest on this handler stops at its null check.
  self->networkDelegate = nullptr;
}

}  // namespace MxtAdSdk
