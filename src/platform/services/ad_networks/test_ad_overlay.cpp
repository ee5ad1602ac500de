/*
 * Keeps the state of test ads in vectors, with the handlers of full-screen ads and banners in
 * separate lists joined by id; one counter numbers ads, banners and native cards alike. A
 * full-screen ad enters through open, gains time in advance until it is completed, and leaves
 * through close or discard. Handlers are taken out of their container before they run, because a
 * handler may call back into the overlay and change the vectors.
 */
#include "platform/services/ad_networks/test_ad_overlay.h"

#include <algorithm>

namespace platform {

std::string TestAdOverlay::caption(std::string_view network, AdKind kind) {
  return "TEST AD \xC2\xB7 " + std::string(network) + " " + std::string(adKindName(kind));
}

TestAdOverlay::Id TestAdOverlay::open(std::string network, AdKind kind, double duration, Callbacks callbacks) {
  Id id = nextId_++;
  // The caption reads network, so it has to be built before the next line moves the name away.
  std::string cap = caption(network, kind);
  ads_.push_back({id, std::move(network), kind, std::move(cap), duration, 0.0, false});
  callbacks_.push_back({id, std::move(callbacks)});
  return id;
}

TestAdOverlay::FullScreenAd* TestAdOverlay::find(Id id) {
  auto it = std::find_if(ads_.begin(), ads_.end(), [&](auto& a) { return a.id == id; });
  return it == ads_.end() ? nullptr : &*it;
}

bool TestAdOverlay::close(Id id) {
  auto* ad = find(id);
  if (!ad) return false;
  bool completed = ad->completed;
  // open adds to ads_ and callbacks_ together, and close and discard remove from both, so once
  // find has succeeded this search hits and cb needs no check.
  auto cb = std::find_if(callbacks_.begin(), callbacks_.end(), [&](auto& e) { return e.id == id; });
  auto closed = std::move(cb->callbacks.closed);
  // Remove first: the closed callback may open the next ad.
  callbacks_.erase(cb);
  // The pointer difference turns ad back into an index for erase; ad dangles afterwards, which is
  // why completed was copied earlier.
  ads_.erase(ads_.begin() + (ad - ads_.data()));
  if (closed) closed(completed);
  return true;
}

bool TestAdOverlay::click(Id id) {
  if (!find(id)) return false;
  auto cb = std::find_if(callbacks_.begin(), callbacks_.end(), [&](auto& e) { return e.id == id; });
  // Copied rather than moved, since the ad stays open and can be clicked again; the copy survives
  // a handler that closes the ad.
  auto clicked = cb->callbacks.clicked;
  if (clicked) clicked();
  return true;
}

void TestAdOverlay::discard(Id id) {
  std::erase_if(callbacks_, [&](auto& e) { return e.id == id; });
  std::erase_if(ads_, [&](auto& a) { return a.id == id; });
}

TestAdOverlay::Id TestAdOverlay::addBanner(std::string network, AdKind kind, std::function<void()> clicked) {
  Id id = nextId_++;
  std::string cap = caption(network, kind);
  banners_.push_back({id, std::move(network), kind, std::move(cap), "", false});
  bannerClicks_.emplace_back(id, std::move(clicked));
  return id;
}

void TestAdOverlay::setBannerVisible(Id id, bool visible, std::string placement) {
  for (auto& b : banners_)
    if (b.id == id) {
      b.visible = visible;
      if (!placement.empty()) b.placement = std::move(placement);
    }
}

void TestAdOverlay::setBannerSize(Id id, float width, float height) {
  for (auto& b : banners_)
    if (b.id == id) {
      b.width = width;
      b.height = height;
    }
}

void TestAdOverlay::removeBanner(Id id) {
  std::erase_if(banners_, [&](auto& b) { return b.id == id; });
  std::erase_if(bannerClicks_, [&](auto& e) { return e.first == id; });
}

bool TestAdOverlay::clickBanner(Id id) {
  auto* b = banner(id);
  if (!b || !b->visible) return false;
  for (auto& [bid, fn] : bannerClicks_)
    if (bid == id) {
      // The handler may add or remove banners and so invalidate the loop's iterator; the copy and
      // the break after the call keep both out of further use.
      auto copy = fn;
      if (copy) copy();
      break;
    }
  return true;
}

const TestAdOverlay::Banner* TestAdOverlay::banner(Id id) const {
  for (auto& b : banners_)
    if (b.id == id) return &b;
  return nullptr;
}

int TestAdOverlay::visibleBannerCount() const {
  return static_cast<int>(std::count_if(banners_.begin(), banners_.end(), [](auto& b) { return b.visible; }));
}

TestAdOverlay::Id TestAdOverlay::showNative(NativeAdCard card) {
  card.id = nextId_++;
  // Cards with an empty owner never replace one another; they stay until removeNative.
  std::erase_if(natives_, [&](const NativeAdCard& c) { return !card.owner.empty() && c.owner == card.owner; });
  natives_.push_back(std::move(card));
  return natives_.back().id;
}

void TestAdOverlay::removeNative(Id id) {
  std::erase_if(natives_, [&](const NativeAdCard& c) { return c.id == id; });
}

NativeAdCard* TestAdOverlay::nativeCard(Id id) {
  for (auto& c : natives_)
    if (c.id == id) return &c;
  return nullptr;
}

const NativeAdCard* TestAdOverlay::nativeCardWithArea(const std::string& path) const {
  // The newest card wins when two panels share an element (they never should).
  for (auto it = natives_.rbegin(); it != natives_.rend(); ++it)
    if (it->hasArea(path)) return &*it;
  return nullptr;
}

bool TestAdOverlay::clickNativeArea(const std::string& path) {
  const NativeAdCard* card = nativeCardWithArea(path);
  if (!card) return false;
  auto clicked = card->clicked;  // the handler may dispose the ad and so remove the card
  if (clicked) clicked();
  return true;
}

void TestAdOverlay::advance(double realSeconds) {
  if (ads_.empty()) return;
  // Ads below the top one stand still until those above them are gone.
  auto& ad = ads_.back();
  if (ad.completed) return;
  ad.elapsed += realSeconds;
  // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0, yet a
  // one-second ad completes on the tenth.
  if (ad.elapsed + 1e-9 < ad.duration) return;
  // Set before the callback so that completion is reported once; the ad itself stays on screen
  // until it is closed.
  ad.completed = true;
  Id id = ad.id;
  auto cb = std::find_if(callbacks_.begin(), callbacks_.end(), [&](auto& e) { return e.id == id; });
  auto completed = cb->callbacks.completed;
  if (completed) completed();
}

}  // namespace platform
