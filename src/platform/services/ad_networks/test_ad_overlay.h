#pragma once
// What the sandbox ad networks put on screen: full-screen test ads (interstitials, rewarded
// videos, splash screens) that the player closes, and banners at their place on the screen. The
// front end draws this model; every entry carries a caption such as "TEST AD · AdMob interstitial"
// so a test ad can never be mistaken for a real one. Tests close and click entries directly.
// Native ads that the game laid into its own panels are listed as cards (one per panel).
#include <functional>
#include <string>
#include <vector>

#include "platform/services/ad_networks/ad_kind.h"
#include "platform/services/ad_networks/native_ad_card.h"

namespace platform {

class TestAdOverlay {
 public:
  using Id = int;

  struct Callbacks {
    std::function<void()> completed;             // ran for its whole duration
    std::function<void(bool completed)> closed;  // the player closed it
    std::function<void()> clicked;
  };

  struct FullScreenAd {
    Id id;
    std::string network;
    AdKind kind;
    std::string caption;
    double duration;  // real seconds until it counts as watched to the end
    double elapsed;
    bool completed;
  };

  struct Banner {
    Id id;
    std::string network;
    AdKind kind;
    std::string caption;
    std::string placement;  // where it sits, e.g. "bottom", "top-left", "y=0"
    bool visible;
    // Size on the 1280x720 reference screen (a standard 320x50 banner at 2 pixels per unit).
    float width = 640;
    float height = 100;
  };

  static std::string caption(std::string_view network, AdKind kind);

  // Full-screen ads stack; the last one is on top and is the one time runs for.
  Id open(std::string network, AdKind kind, double duration, Callbacks callbacks);
  const std::vector<FullScreenAd>& fullScreenAds() const { return ads_; }
  const FullScreenAd* top() const { return ads_.empty() ? nullptr : &ads_.back(); }
  bool isShowing() const { return !ads_.empty(); }

  // The player's close button. False if there is no such ad.
  bool close(Id id);
  bool closeTop() { return !ads_.empty() && close(ads_.back().id); }
  bool click(Id id);
  // Removes an ad without any callback (its owner went away).
  void discard(Id id);

  // Banners start hidden; `clicked` runs when the player taps a visible one.
  Id addBanner(std::string network, AdKind kind, std::function<void()> clicked);
  // Shows or hides a banner; a non-empty placement moves it.
  void setBannerVisible(Id id, bool visible, std::string placement = {});
  void setBannerSize(Id id, float width, float height);
  void removeBanner(Id id);
  bool clickBanner(Id id);
  const std::vector<Banner>& banners() const { return banners_; }
  const Banner* banner(Id id) const;
  int visibleBannerCount() const;

  // A native ad goes on screen in its panel; a card already shown in the same panel is replaced.
  // Returns the card's id.
  Id showNative(NativeAdCard card);
  void removeNative(Id id);
  const std::vector<NativeAdCard>& nativeCards() const { return natives_; }
  NativeAdCard* nativeCard(Id id);
  // The card that registered this element path for interaction, or null.
  const NativeAdCard* nativeCardWithArea(const std::string& path) const;
  // A touch on a registered area; false when no card registered it.
  bool clickNativeArea(const std::string& path);

  // Real time passes for the ad on top.
  void advance(double realSeconds);

 private:
  struct Entry {
    Id id;
    Callbacks callbacks;
  };
  FullScreenAd* find(Id id);

  std::vector<FullScreenAd> ads_;
  std::vector<Entry> callbacks_;
  std::vector<Banner> banners_;
  std::vector<std::pair<Id, std::function<void()>>> bannerClicks_;
  std::vector<NativeAdCard> natives_;
  Id nextId_ = 1;
};

}  // namespace platform
