/*
 * Maps the AdMob interface onto the sandbox network: calls go down through a SandboxAdHandle, and
 * the network's listener events come back as SDK callbacks. Interstitials and banner views own one
 * handle for life, and after destroy() their load and show calls do nothing. Rewarded video is one
 * shared object per SandboxAdMob that replaces its handle when the ad unit changes.
 */
#include "platform/services/ad_networks/sandbox_admob.h"

#include <optional>

#include "platform/services/ad_networks/sandbox_ad_handle.h"

namespace platform {

namespace {

class MobInterstitial final : public AdMobSdk::Interstitial, SandboxAdNetwork::Listener {
 public:
  // Registers this object as listener while it is still being built, which works because create()
  // stores the pointer without calling it; the handle's destructor releases the ad before the
  // listener base goes.
  MobInterstitial(std::shared_ptr<SandboxAdNetwork> net, const std::string& unit)
      : ad_(std::move(net), AdKind::Interstitial, unit, this) {}
  const std::string& adUnitId() const override { return ad_.adUnit(); }
  void loadAd() override {
    if (!ad_.released()) ad_.load();
  }
  bool isLoaded() const override { return !ad_.released() && ad_.isLoaded(); }
  void show() override {
    if (!ad_.released()) ad_.show();
  }
  void destroy() override { ad_.release(); }

  void adLoaded() override { fire(onAdLoaded); }
  void adFailed(const std::string& e) override { fire(onAdFailedToLoad, e); }
  void adOpened() override { fire(onAdOpening); }
  void adClosed(bool) override { fire(onAdClosed); }
  void adClicked() override { fire(onAdLeavingApplication); }

 private:
  SandboxAdHandle ad_;
};

std::string placementText(AdMobSdk::AdPosition p) {
  switch (p) {
    case AdMobSdk::AdPosition::Bottom: return "bottom";
    case AdMobSdk::AdPosition::Top: return "top";
    case AdMobSdk::AdPosition::TopLeft: return "top-left";
    case AdMobSdk::AdPosition::TopRight: return "top-right";
  }
  // Reached only by a value without a case above; such a position falls back to bottom.
  return "bottom";
}

class MobBannerView final : public AdMobSdk::BannerView, SandboxAdNetwork::Listener {
 public:
  // The overlay slot is requested while the handle is built, so its size can be set before any
  // load.
  MobBannerView(std::shared_ptr<SandboxAdNetwork> net, const std::string& unit, AdMobSdk::AdSize size,
                AdMobSdk::AdPosition position)
      : ad_(std::move(net), AdKind::Banner, unit, this), size_(size), position_(position) {
    // Sizes in units of 2 reference pixels: 320x50, the full width x 50, and 300x250.
    switch (size) {
      case AdMobSdk::AdSize::Banner: ad_.network().setBannerSize(ad_.id(), 640, 100); break;
      case AdMobSdk::AdSize::SmartBanner: ad_.network().setBannerSize(ad_.id(), 1280, 100); break;
      case AdMobSdk::AdSize::MediumRectangle: ad_.network().setBannerSize(ad_.id(), 600, 500); break;
    }
  }
  const std::string& adUnitId() const override { return ad_.adUnit(); }
  AdMobSdk::AdSize size() const override { return size_; }
  AdMobSdk::AdPosition position() const override { return position_; }
  void loadAd() override {
    if (!ad_.released()) ad_.load();
  }
  void show() override {
    if (!ad_.released()) ad_.show(placementText(position_));
  }
  void hide() override {
    if (!ad_.released()) ad_.hide();
  }
  void destroy() override { ad_.release(); }

  void adLoaded() override {
    // A banner view becomes visible by itself once it has loaded.
    ad_.show(placementText(position_));
    // Fired after show() so that a handler calling hide() or destroy() has the last word.
    fire(onAdLoaded);
  }
  void adFailed(const std::string& e) override { fire(onAdFailedToLoad, e); }
  void adClicked() override {
    fire(onAdOpening);
    fire(onAdLeavingApplication);
  }

 private:
  SandboxAdHandle ad_;
  AdMobSdk::AdSize size_;
  AdMobSdk::AdPosition position_;
};

class MobRewardBasedVideo final : public AdMobSdk::RewardBasedVideo, SandboxAdNetwork::Listener {
 public:
  explicit MobRewardBasedVideo(std::shared_ptr<SandboxAdNetwork> net) : net_(std::move(net)) {}
  void loadAd(const std::string& unit) override {
    // Loading the same unit again keeps the handle, so a pending load goes on; another unit
    // destroys the old handle and with it any pending or loaded ad. The cast is made here because
    // Listener is a private base, which std::optional could not convert to when it builds the
    // handle.
    if (!ad_ || ad_->adUnit() != unit)
      ad_.emplace(net_, AdKind::Rewarded, unit, static_cast<SandboxAdNetwork::Listener*>(this));
    ad_->load();
  }
  bool isLoaded() const override { return ad_ && ad_->isLoaded(); }
  void show() override {
    if (ad_) ad_->show();
  }

  void adLoaded() override { onAdLoaded.raise(); }
  void adFailed(const std::string& e) override { onAdFailedToLoad.raise(e); }
  // The network has one opened event, so it stands for both the opening and the start of playback.
  void adOpened() override {
    onAdOpening.raise();
    onAdStarted.raise();
  }
  void adCompleted() override {
    // Read on completion, so settings changed while the ad was running decide the reward.
    auto& s = net_->settings(AdKind::Rewarded);
    onAdRewarded.raise(AdMobSdk::Reward{s.rewardCurrency, s.rewardAmount});
  }
  void adClosed(bool) override { onAdClosed.raise(); }
  void adClicked() override { onAdLeavingApplication.raise(); }

 private:
  std::shared_ptr<SandboxAdNetwork> net_;
  std::optional<SandboxAdHandle> ad_;
};

}  // namespace

SandboxAdMob::SandboxAdMob(std::shared_ptr<SandboxAdNetwork> network) : network_(std::move(network)) {}
SandboxAdMob::~SandboxAdMob() = default;

// The returned object holds its own share of the network and may outlive this factory.
std::unique_ptr<AdMobSdk::Interstitial> SandboxAdMob::createInterstitial(const std::string& adUnitId) {
  return std::make_unique<MobInterstitial>(network_, adUnitId);
}

std::unique_ptr<AdMobSdk::BannerView> SandboxAdMob::createBannerView(const std::string& adUnitId, AdSize size,
                                                                     AdPosition position) {
  return std::make_unique<MobBannerView>(network_, adUnitId, size, position);
}

// Created on first use and then kept, so handlers attached to it survive later calls.
AdMobSdk::RewardBasedVideo& SandboxAdMob::rewardBasedVideo() {
  if (!rewarded_) rewarded_ = std::make_unique<MobRewardBasedVideo>(network_);
  return *rewarded_;
}

}  // namespace platform
