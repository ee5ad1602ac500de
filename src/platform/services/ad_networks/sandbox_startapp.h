#pragma once
// StartApp served by the sandbox network "StartApp": a full-page ad and a rewarded video loaded
// with event listeners; showAd() shows the ad received last; the splash screen is a test ad that
// goes up as soon as it has loaded.
#include <memory>
#include <string>

#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/ad_networks/sandbox_ad_slot.h"
#include "platform/services/ad_networks/startapp_sdk.h"

namespace platform {

class SandboxStartApp final : public StartAppSdk {
 public:
  explicit SandboxStartApp(std::shared_ptr<SandboxAdNetwork> network);

  void loadAd(std::shared_ptr<AdEventListener> listener) override { loadAd(AdMode::FullPage, std::move(listener)); }
  void loadAd(AdMode mode, std::shared_ptr<AdEventListener> listener) override;
  bool showAd(std::shared_ptr<AdDisplayListener> listener) override;
  void setVideoListener(std::shared_ptr<VideoListener> listener) override { videoListener_ = std::move(listener); }
  void showSplash() override;

  SandboxAdNetwork& network() { return *network_; }

 private:
  struct Mode {
    std::unique_ptr<SandboxAdSlot> slot;
    std::shared_ptr<AdEventListener> listener;
  };
  Mode& mode(AdMode m) { return m == AdMode::FullPage ? fullPage_ : rewarded_; }

  std::shared_ptr<SandboxAdNetwork> network_;
  Mode fullPage_, rewarded_;
  SandboxAdSlot splash_;
  AdMode lastReceived_ = AdMode::FullPage;
  std::shared_ptr<AdDisplayListener> displayListener_;
  std::shared_ptr<VideoListener> videoListener_;
};

}  // namespace platform
