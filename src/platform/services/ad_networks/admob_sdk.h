#pragma once
// The AdMob client SDK as the ad layer uses it: interstitials, banner views of three sizes at the
// screen's edges or top corners, and the SDK's single shared rewarded-video object. Requests are
// default requests without targeting. Every callback arrives on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/signal.h"

namespace platform {

class AdMobSdk {
 public:
  enum class AdSize { Banner, SmartBanner, MediumRectangle };
  enum class AdPosition { Bottom, Top, TopLeft, TopRight };

  struct Reward {
    std::string type;
    double amount = 0;
  };

  class Interstitial {
   public:
    virtual ~Interstitial() = default;
    virtual const std::string& adUnitId() const = 0;
    virtual void loadAd() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;
    std::function<void()> onAdLeavingApplication;
  };

  // Visible as soon as it has loaded, until hidden.
  class BannerView {
   public:
    virtual ~BannerView() = default;
    virtual const std::string& adUnitId() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;
    virtual void loadAd() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;

    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;
    std::function<void()> onAdLeavingApplication;
  };

  // One object for the whole run; handlers are added to its events and stay until removed.
  class RewardBasedVideo {
   public:
    virtual ~RewardBasedVideo() = default;
    virtual void loadAd(const std::string& adUnitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Signal<> onAdLoaded;
    Signal<const std::string&> onAdFailedToLoad;
    Signal<> onAdOpening;
    Signal<> onAdStarted;
    Signal<const Reward&> onAdRewarded;  // watched to the end
    Signal<> onAdClosed;
    Signal<> onAdLeavingApplication;
  };

  virtual ~AdMobSdk() = default;
  virtual std::unique_ptr<Interstitial> createInterstitial(const std::string& adUnitId) = 0;
  virtual std::unique_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                       AdPosition position) = 0;
  virtual RewardBasedVideo& rewardBasedVideo() = 0;
};

}  // namespace platform
