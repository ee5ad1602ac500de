/*
 * Runs self-reloading placements and a separately managed banner on one sandbox network.
 * initialize() creates the two placements, and callers obtain a content object whose show() leads
 * back to showPlacement(). That call installs the closing handler, which asks for the next load
 * and reports the result. The banner is loaded, shown and hidden by explicit calls and has no
 * automatic retry. Content objects refer to the SDK weakly and do not keep it alive.
 */
#include "platform/services/ad_networks/sandbox_unity_ads.h"

namespace platform {

namespace {

class Content final : public UnityAdsSdk::PlacementContent {
 public:
  Content(std::weak_ptr<SandboxUnityAds> sdk, std::string placement, bool showable)
      : sdk_(std::move(sdk)), placement_(std::move(placement)), showable_(showable) {}
  const std::string& placementId() const override { return placement_; }
  // A snapshot from the moment the content was created; it does not follow later loads or shows.
  bool isShowable() const override { return showable_; }
  void show(std::function<void(UnityAdsSdk::ShowResult)> finished) override {
    // If the SDK object is gone, nothing is shown and finished is not called.
    if (auto sdk = sdk_.lock()) sdk->showPlacement(placement_, std::move(finished));
  }

 private:
  std::weak_ptr<SandboxUnityAds> sdk_;
  std::string placement_;
  bool showable_;
};

}  // namespace

SandboxUnityAds::SandboxUnityAds(std::shared_ptr<SandboxAdNetwork> network) : network_(std::move(network)) {}

void SandboxUnityAds::addPlacement(const std::string& placementId, AdKind kind) {
  auto slot = std::make_unique<SandboxAdSlot>(network_, kind, placementId);
  // Taken before the slot moves into the map; the object itself stays at the same address, so the
  // handler can keep the pointer.
  SandboxAdSlot* s = slot.get();
  // The SDK keeps trying until it has an ad.
  s->failed = [s](const std::string&) { s->ensureLoaded(); };
  placements_[placementId] = std::move(slot);
  s->ensureLoaded();
}

void SandboxUnityAds::initialize(const std::string& gameId, bool testMode) {
  // Repeated calls must stop here, since addPlacement() would replace the existing slots.
  if (initialized_) return;
  initialized_ = true;
  gameId_ = gameId;
  testMode_ = testMode;
  addPlacement(kVideo, AdKind::Interstitial);
  addPlacement(kRewardedVideo, AdKind::Rewarded);
}

SandboxAdSlot* SandboxUnityAds::slot(const std::string& placementId) const {
  auto it = placements_.find(placementId);
  return it == placements_.end() ? nullptr : it->second.get();
}

bool SandboxUnityAds::isReady(const std::string& placementId) const {
  // The name "banner" stands for the current banner whatever its placement id. Other names are
  // looked up among the placements.
  if (placementId == kBanner) return banner_ && banner_->ad().isLoaded();
  auto* s = slot(placementId);
  return s && s->ad().isLoaded();
}

std::shared_ptr<UnityAdsSdk::PlacementContent> SandboxUnityAds::getPlacementContent(const std::string& placementId) {
  // weak_from_this() is empty unless a shared_ptr owns the SDK, and show() on the content would
  // then do nothing.
  return std::make_shared<Content>(weak_from_this(), placementId, isReady(placementId));
}

void SandboxUnityAds::showPlacement(const std::string& placementId, std::function<void(ShowResult)> finished) {
  auto* s = slot(placementId);
  if (!s || !s->ad().show()) {
    // Failure is posted to the network rather than called from inside this method.
    if (finished) network_->post([finished] { finished(ShowResult::Failed); });
    return;
  }
  s->completed = nullptr;
  // Installed after a successful show, so a refused one leaves the earlier handler intact. The
  // next load is requested before the caller hears the result.
  s->closed = [s, finished](bool completed) {
    s->ensureLoaded();
    if (finished) finished(completed ? ShowResult::Finished : ShowResult::Skipped);
  };
}

// Unlike initialize() this has no guard: each call overwrites the game id, and no placements are
// created.
void SandboxUnityAds::initializeAdvertisement(const std::string& gameId) {
  advertisementInitialized_ = true;
  gameId_ = gameId;
}

void SandboxUnityAds::loadBanner(const std::string& placementId, std::function<void()> loaded,
                                 std::function<void(const std::string& message)> error) {
  // The same id reuses the slot; another id destroys the previous banner's slot.
  if (!banner_ || banner_->ad().adUnit() != placementId)
    banner_ = std::make_unique<SandboxAdSlot>(network_, AdKind::Banner, placementId);
  // Both handlers are replaced before loading, so this load's result goes to this caller.
  banner_->loaded = std::move(loaded);
  banner_->failed = std::move(error);
  banner_->ad().load();
}

void SandboxUnityAds::showBanner(const std::string& placementId, std::function<void()> shown,
                                 std::function<void()> hidden) {
  // Without a matching, showable banner neither callback is used, and an earlier hidden callback
  // is kept.
  if (!banner_ || banner_->ad().adUnit() != placementId || !banner_->ad().show("bottom")) return;
  bannerHidden_ = std::move(hidden);
  if (shown) network_->post(std::move(shown));
}

void SandboxUnityAds::hideBanner(bool destroy) {
  if (!banner_) return;
  banner_->ad().hide();
  // The exchange empties the stored callback, so hiding twice reports once. The posted copy does
  // not depend on the slot, which may be destroyed next.
  if (bannerHidden_) network_->post(std::exchange(bannerHidden_, nullptr));
  if (destroy) banner_.reset();
}

}  // namespace platform
