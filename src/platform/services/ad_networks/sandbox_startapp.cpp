/*
 * Connects slot events to the listeners that callers supply. Each mode has its own load listener,
 * while the display listener is shared and belongs to the latest accepted showAd(). A received ad
 * becomes the one showAd() will try. The splash skips the listeners and shows itself once loaded.
 */
#include "platform/services/ad_networks/sandbox_startapp.h"

namespace platform {

SandboxStartApp::SandboxStartApp(std::shared_ptr<SandboxAdNetwork> network)
    : network_(network), splash_(network, AdKind::Splash, "splash") {
  for (AdMode m : {AdMode::FullPage, AdMode::RewardedVideo}) {
    auto& md = mode(m);
    md.slot = std::make_unique<SandboxAdSlot>(network_, m == AdMode::FullPage ? AdKind::Interstitial : AdKind::Rewarded,
                                              m == AdMode::FullPage ? "fullpage" : "rewarded");
    md.slot->loaded = [this, m] {
      // Set before the listener runs, so a showAd() made inside onReceiveAd picks this ad.
      lastReceived_ = m;
      // The local copy keeps the listener alive if its callback calls loadAd() and replaces the
      // stored one.
      if (auto l = mode(m).listener) l->onReceiveAd();
    };
    md.slot->failed = [this, m](const std::string& e) {
      if (auto l = mode(m).listener) l->onFailedToReceiveAd(e);
    };
    md.slot->opened = [this] {
      if (displayListener_) displayListener_->adDisplayed();
    };
    md.slot->clicked = [this] {
      if (displayListener_) displayListener_->adClicked();
    };
    md.slot->closed = [this](bool) {
      if (displayListener_) displayListener_->adHidden();
    };
  }
  rewarded_.slot->completed = [this] {
    if (videoListener_) videoListener_->onVideoCompleted();
  };
  splash_.loaded = [this] { splash_.ad().show(); };
}

void SandboxStartApp::loadAd(AdMode m, std::shared_ptr<AdEventListener> listener) {
  auto& md = mode(m);
  md.listener = std::move(listener);
  md.slot->ad().load();
}

bool SandboxStartApp::showAd(std::shared_ptr<AdDisplayListener> listener) {
  auto& md = mode(lastReceived_);
  // Just the mode received last is tried, full page if none was yet. A refusal leaves the earlier
  // display listener in place.
  if (!md.slot->ad().isLoaded()) return false;
  // Stored before the show starts, so the opening event reaches the new listener.
  displayListener_ = std::move(listener);
  return md.slot->ad().show();
}

void SandboxStartApp::showSplash() { splash_.ad().load(); }

}  // namespace platform
