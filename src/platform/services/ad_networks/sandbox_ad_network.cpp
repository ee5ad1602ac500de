/*
 * Simulates ad loads, shows and events against a clock that the caller drives through advance().
 * load() marks an ad as pending; advance() counts down its latency, draws whether it is filled and
 * lets finish() tell the listener, while completeLoad() does that last step by hand. show() gives
 * a full-screen ad to the overlay with callbacks that find the ad again by its id, so a released
 * ad is simply missed. Listeners are raw pointers: an owner must release its ad before the
 * listener goes away.
 */
#include "platform/services/ad_networks/sandbox_ad_network.h"

#include <algorithm>

namespace platform {

namespace {
bool isFullScreen(AdKind kind) {
  return kind == AdKind::Interstitial || kind == AdKind::Rewarded || kind == AdKind::Splash;
}
}  // namespace

SandboxAdNetwork::SandboxAdNetwork(std::string name, SandboxNetworkSettings settings,
                                   std::shared_ptr<TestAdOverlay> overlay)
    : name_(std::move(name)), settings_(std::move(settings)), overlay_(std::move(overlay)) {
  for (auto& [kind, s] : settings_.kinds) random_[kind].seed(s.seed);
}

SandboxAdNetwork::AdId SandboxAdNetwork::create(AdKind kind, std::string adUnit, Listener* listener) {
  // Ids start at 1 and are not reused, which leaves 0 free to mean no ad in completeLoad() and
  // SandboxAdHandle.
  AdId id = nextId_++;
  Ad ad{kind, std::move(adUnit), listener};
  if (kind == AdKind::Banner) {
    // The click callback holds a weak pointer and an id, so it does not keep the network alive.
    // The network must be owned by a shared_ptr; otherwise lock() fails and clicks are dropped.
    std::weak_ptr<SandboxAdNetwork> self = weak_from_this();
    ad.banner = overlay_->addBanner(name_, kind, [self, id] {
      auto net = self.lock();
      if (!net) return;
      auto it = net->ads_.find(id);
      if (it != net->ads_.end() && it->second.listener) it->second.listener->adClicked();
    });
  }
  ads_.emplace(id, std::move(ad));
  return id;
}

void SandboxAdNetwork::release(AdId id) {
  auto it = ads_.find(id);
  if (it == ads_.end()) return;
  // A full-screen ad on screen stays there until the player closes it, as with the real SDKs
  // when the app drops or recreates its ad object; its events then reach nobody.
  if (it->second.banner) overlay_->removeBanner(it->second.banner);
  ads_.erase(it);
}

void SandboxAdNetwork::load(AdId id) {
  auto it = ads_.find(id);
  if (it == ads_.end() || it->second.loading) return;
  auto& ad = it->second;
  // loaded is left untouched, so an ad filled earlier can still be shown until finish() overwrites
  // the flag.
  ad.loading = true;
  ad.remaining = settings(ad.kind).latency;
  ad.serial = nextSerial_++;
  loads_.push_back({ad.kind, ad.adUnit});
}

bool SandboxAdNetwork::isLoaded(AdId id) const {
  auto it = ads_.find(id);
  return it != ads_.end() && it->second.loaded;
}

bool SandboxAdNetwork::isLoading(AdId id) const {
  auto it = ads_.find(id);
  return it != ads_.end() && it->second.loading;
}

TestAdOverlay::Id SandboxAdNetwork::overlayId(AdId id) const {
  auto it = ads_.find(id);
  if (it == ads_.end()) return 0;
  return it->second.kind == AdKind::Banner ? it->second.banner : it->second.shown;
}

bool SandboxAdNetwork::show(AdId id, std::string placement) {
  auto it = ads_.find(id);
  if (it == ads_.end() || !it->second.loaded) return false;
  auto& ad = it->second;
  if (ad.kind == AdKind::Banner) {
    overlay_->setBannerVisible(ad.banner, true, std::move(placement));
    return true;
  }
  if (!isFullScreen(ad.kind) || ad.shown) return false;
  ad.loaded = false;
  ++shows_[ad.kind];
  std::weak_ptr<SandboxAdNetwork> self = weak_from_this();
  auto listenerOf = [self, id]() -> Listener* {
    auto net = self.lock();
    if (!net) return nullptr;
    auto found = net->ads_.find(id);
    return found == net->ads_.end() ? nullptr : found->second.listener;
  };
  // The opened event arrives with the next advance, or before the ad's next event if the ad
  // completes or closes first, so listeners always hear opened first.
  ad.openPending = true;
  // The posted event and the three overlay callbacks all run this; openPending lets the first one
  // through and turns the rest into no-ops.
  auto opened = [self, id, listenerOf] {
    auto net = self.lock();
    if (!net) return;
    auto found = net->ads_.find(id);
    if (found == net->ads_.end() || !found->second.openPending) return;
    found->second.openPending = false;
    if (auto* l = listenerOf()) l->adOpened();
  };
  TestAdOverlay::Callbacks callbacks;
  callbacks.completed = [listenerOf, opened] {
    opened();
    if (auto* l = listenerOf()) l->adCompleted();
  };
  callbacks.closed = [self, id, listenerOf, opened](bool completed) {
    opened();
    if (auto net = self.lock()) {
      auto found = net->ads_.find(id);
      // Cleared before adClosed() so that a listener may show a newly loaded ad from inside that
      // callback.
      if (found != net->ads_.end()) found->second.shown = 0;
    }
    if (auto* l = listenerOf()) l->adClosed(completed);
  };
  callbacks.clicked = [listenerOf, opened] {
    opened();
    if (auto* l = listenerOf()) l->adClicked();
  };
  ad.shown = overlay_->open(name_, ad.kind, settings(ad.kind).duration, std::move(callbacks));
  post(opened);
  return true;
}

void SandboxAdNetwork::hide(AdId id) {
  auto it = ads_.find(id);
  if (it != ads_.end() && it->second.banner) overlay_->setBannerVisible(it->second.banner, false);
}

void SandboxAdNetwork::setBannerSize(AdId id, float width, float height) {
  auto it = ads_.find(id);
  if (it != ads_.end() && it->second.banner) overlay_->setBannerSize(it->second.banner, width, height);
}

void SandboxAdNetwork::post(std::function<void()> event) { posted_.push_back(std::move(event)); }

void SandboxAdNetwork::postAfter(double realSeconds, std::function<void()> event) {
  timers_.push_back({realSeconds, std::move(event)});
}

void SandboxAdNetwork::advance(double realSeconds) {
  // Events posted before this frame; those posted while delivering wait for the next one.
  auto events = std::move(posted_);
  posted_.clear();
  for (auto& e : events) e();
  if (!timers_.empty()) {
    // Due callbacks are moved out first because one may call postAfter(), which could reallocate
    // timers_ during the loop.
    std::vector<std::function<void()>> dueTimers;
    for (auto it = timers_.begin(); it != timers_.end();) {
      it->remaining -= realSeconds;
      // The tolerance absorbs rounding: 0.5 seconds reduced by five steps of 0.1 leaves about
      // 3e-17, which must count as due in this frame.
      if (it->remaining <= 1e-9) {
        dueTimers.push_back(std::move(it->event));
        it = timers_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& e : dueTimers) e();
  }
  // Pausing and manual mode freeze load latency here; posted events and due timers above have
  // already run.
  if (paused_ || settings_.manual) return;
  std::vector<std::pair<uint64_t, AdId>> due;
  for (auto& [id, ad] : ads_) {
    if (!ad.loading) continue;
    ad.remaining -= realSeconds;
    if (ad.remaining <= 1e-9) due.emplace_back(ad.serial, id);
  }
  // Request order, not id order, decides which load draws first when several fall due in one
  // frame, so the seeded draws go to the loads in the order they were asked for.
  std::sort(due.begin(), due.end());
  for (auto& [serial, id] : due) {
    auto it = ads_.find(id);
    // A listener called for an earlier entry may have released this ad, or finished and restarted
    // its load; the changed serial exposes a restart.
    if (it == ads_.end() || !it->second.loading || it->second.serial != serial) continue;
    bool filled = draw(it->second.kind);
    finish(id, filled, settings(it->second.kind).error);
  }
}

bool SandboxAdNetwork::draw(AdKind kind) {
  // 53 random bits as a fraction in [0, 1): the same sequence on every platform for a seed.
  double u = static_cast<double>(random_[kind]() >> 11) * (1.0 / 9007199254740992.0);
  // u stays below 1, so a fill of 1 accepts every draw and 0 accepts none; with 0.8, a draw of
  // 0.79 fills and 0.8 does not.
  return u < settings(kind).fill;
}

void SandboxAdNetwork::finish(AdId id, bool filled, const std::string& error) {
  auto& ad = ads_.at(id);
  ad.loading = false;
  ad.loaded = filled;
  if (!filled && ad.kind == AdKind::Banner) overlay_->setBannerVisible(ad.banner, false);
  // The listener call comes last because it may release the ad, which would leave the ad reference
  // dangling.
  Listener* l = ad.listener;
  if (!l) return;
  if (filled) l->adLoaded();
  else l->adFailed(error);
}

const SandboxAdSettings& SandboxAdNetwork::settings(AdKind kind) const {
  auto it = settings_.kinds.find(kind);
  if (it == settings_.kinds.end())
    throw std::out_of_range(name_ + " serves no " + std::string(adKindName(kind)) + " ads");
  return it->second;
}

void SandboxAdNetwork::setSettings(AdKind kind, const SandboxAdSettings& settings) {
  settings_.kinds[kind] = settings;
  // Reseeding restarts the draw sequence, even if the seed is unchanged; setFill() leaves the
  // sequence where it is.
  random_[kind].seed(settings.seed);
}

void SandboxAdNetwork::setFill(AdKind kind, double fill) { settings_.kinds.at(kind).fill = fill; }

bool SandboxAdNetwork::completeLoad(AdKind kind, bool filled, std::string error) {
  AdId best = 0;
  // The smallest serial is the oldest request: with 4 and 7 pending, 4 completes. No random number
  // is drawn, so later automatic outcomes keep their sequence.
  uint64_t bestSerial = UINT64_MAX;
  for (auto& [id, ad] : ads_)
    if (ad.kind == kind && ad.loading && ad.serial < bestSerial) {
      best = id;
      bestSerial = ad.serial;
    }
  if (!best) return false;
  finish(best, filled, error.empty() ? settings(kind).error : error);
  return true;
}

int SandboxAdNetwork::pendingLoads(AdKind kind) const {
  return static_cast<int>(
      std::count_if(ads_.begin(), ads_.end(), [&](auto& e) { return e.second.kind == kind && e.second.loading; }));
}

int SandboxAdNetwork::loadCount(AdKind kind) const {
  return static_cast<int>(std::count_if(loads_.begin(), loads_.end(), [&](auto& r) { return r.kind == kind; }));
}

int SandboxAdNetwork::showCount(AdKind kind) const {
  auto it = shows_.find(kind);
  return it == shows_.end() ? 0 : it->second;
}

int SandboxAdNetwork::clickCount(AdKind kind) const {
  auto it = clicks_.find(kind);
  return it == clicks_.end() ? 0 : it->second;
}

}  // namespace platform
