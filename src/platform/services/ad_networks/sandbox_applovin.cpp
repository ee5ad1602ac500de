/*
 * Runs one rewarded slot, one banner slot and an interstitial slot per zone, and reports their
 * outcomes as text events through onEventReceived. reportOutcomes() wires a slot's callbacks to
 * send() before it is used. A banner request outlives its load: showAd() stores the placement and
 * a wanted flag, which the loaded callback reads.
 */
#include "platform/services/ad_networks/sandbox_applovin.h"

#include <cstdio>

namespace platform {

SandboxAppLovin::SandboxAppLovin(std::shared_ptr<SandboxAdNetwork> network)
    : network_(network), rewarded_(network, AdKind::Rewarded, "rewarded"), banner_(network, AdKind::Banner, "banner") {
  reportOutcomes(rewarded_, AdKind::Rewarded);
  reportOutcomes(banner_, AdKind::Banner);
  rewarded_.completed = [this] {
    auto& s = network_->settings(AdKind::Rewarded);
    char amount[32];
    // %g drops trailing zeros: an amount of 10 in coins is sent as REWARDAPPROVEDINFO|10|coins.
    std::snprintf(amount, sizeof amount, "%g", s.rewardAmount);
    send("REWARDAPPROVEDINFO|" + std::string(amount) + "|" + s.rewardCurrency, AdKind::Rewarded);
  };
  // Replaces the loaded callback set by reportOutcomes(), so it must come after that call.
  banner_.loaded = [this] {
    if (bannerWanted_) banner_.ad().show(bannerPlacement_);
    send("LOADED", AdKind::Banner);
  };
}

void SandboxAppLovin::send(std::string event, AdKind about) {
  if (onEventReceived) onEventReceived(event, about);
}

void SandboxAppLovin::reportOutcomes(SandboxAdSlot& slot, AdKind about) {
  slot.loaded = [this, about] { send("LOADED", about); };
  slot.failed = [this, about](const std::string&) { send("LOADFAILED", about); };
  slot.opened = [this, about] { send("DISPLAYED", about); };
  slot.clicked = [this, about] { send("CLICKED", about); };
  slot.closed = [this, about](bool) { send("HIDDEN", about); };
}

SandboxAdSlot& SandboxAppLovin::interstitial(const std::string& zoneId) {
  // operator[] adds a null pointer for a new zone and the block below fills it; the other methods
  // rely on stored slots not being null.
  auto& s = interstitials_[zoneId];
  if (!s) {
    s = std::make_unique<SandboxAdSlot>(network_, AdKind::Interstitial, zoneId.empty() ? "default" : zoneId);
    reportOutcomes(*s, AdKind::Interstitial);
  }
  return *s;
}

void SandboxAppLovin::preloadInterstitial(const std::string& zoneId) { interstitial(zoneId).ensureLoaded(); }

bool SandboxAppLovin::hasPreloadedInterstitial(const std::string& zoneId) const {
  auto it = interstitials_.find(zoneId);
  return it != interstitials_.end() && it->second->ad().isLoaded();
}

void SandboxAppLovin::showInterstitial(const std::string&) {
  auto it = interstitials_.find("");
  if (it != interstitials_.end()) it->second->ad().show();
}

void SandboxAppLovin::loadRewardedInterstitial(const std::string&) { rewarded_.ensureLoaded(); }
void SandboxAppLovin::showRewardedInterstitial(const std::string&) { rewarded_.ad().show(); }

void SandboxAppLovin::showAd(Position horizontal, Position vertical) {
  auto name = [](Position p) {
    switch (p) {
      case Position::Center: return "center";
      case Position::Left: return "left";
      case Position::Right: return "right";
      case Position::Top: return "top";
      case Position::Bottom: return "bottom";
    }
    return "center";
  };
  // Vertical comes first: horizontal Center with vertical Bottom gives bottom-center.
  bannerPlacement_ = std::string(name(vertical)) + "-" + name(horizontal);
  bannerWanted_ = true;
  if (banner_.ad().isLoaded()) banner_.ad().show(bannerPlacement_);
  else banner_.ad().load();
}

void SandboxAppLovin::hideAd() {
  // Keeps a load that is still pending from showing the banner when it arrives.
  bannerWanted_ = false;
  banner_.ad().hide();
}

}  // namespace platform
