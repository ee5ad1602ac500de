#pragma once
// A test screen for the Audience Network interstitial: a load button, a show button and a status
// line, against a fixed test placement.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/services/ad_networks/audience_network_sdk.h"

namespace platform {
class Text;
}

namespace MxtAdSdk {

class InterstitialAdTest : public platform::Component {
 public:
  // The test placement (a build setting: digits, "_", digits).
  std::string placementId = "1000000000000000_2000000000000000";
  platform::Ref<platform::Text> statusLabel;

  std::unique_ptr<platform::AudienceNetworkSdk::InterstitialAd> interstitialAd;
  bool isLoaded = false;
  bool didClose = false;

  void LoadInterstitial();
  void ShowInterstitial();
  void onDestroy() override;

 private:
  void status(const std::string& text);
};

}  // namespace MxtAdSdk
