#pragma once
// The Audience Network client SDK as the ad layer uses it: interstitials, a banner view, rewarded
// videos and native ads. Each ad object is registered with the object that owns it and disposed
// by its owner. Every callback arrives on the main thread.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class AudienceNetworkSdk {
 public:
  // What every ad object offers.
  class Ad {
   public:
    virtual ~Ad() = default;
    virtual const std::string& placementId() const = 0;
    // Ties the ad to the game object (by name) whose lifetime it follows.
    virtual void registerOwner(const std::string& objectName) = 0;
    virtual void loadAd() = 0;
    virtual bool isValid() const = 0;  // loaded, not yet used and not disposed
    virtual void dispose() = 0;
  };

  class InterstitialAd : public Ad {
   public:
    virtual bool show() = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailed;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    std::function<void()> onActivityDestroyed;  // the ad's screen went away without being closed
  };

  class AdView : public Ad {
   public:
    virtual int height() const = 0;
    // Shows the banner with its top at `y` in the SDK's layout units.
    virtual bool show(double y) = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailed;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
  };

  class RewardedVideoAd : public Ad {
   public:
    virtual bool show() = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailed;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onCompleted;  // watched to the end
    std::function<void()> onClosed;
  };

  class NativeAd : public Ad {
   public:
    // Texts of the loaded ad.
    virtual std::string advertiserName() const = 0;
    virtual std::string socialContext() const = 0;
    virtual std::string body() const = 0;
    virtual std::string callToAction() const = 0;
    virtual std::string sponsoredLabel() const = 0;
    virtual std::string adChoicesLinkUrl() const = 0;
    // The screen areas (element paths) that open the ad when touched: the media view, the area
    // acting as call-to-action, and optionally the icon.
    virtual void registerForInteraction(const std::string& mediaView, const std::string& callToAction,
                                        const std::string& icon = {}) = 0;
    // The ad-choices element (path) that shows the ad's ad-choices mark.
    virtual void setAdChoicesElement(const std::string& element) = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailed;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
  };

  virtual ~AudienceNetworkSdk() = default;
  virtual std::unique_ptr<InterstitialAd> createInterstitialAd(const std::string& placementId) = 0;
  virtual std::unique_ptr<AdView> createAdView(const std::string& placementId, int height) = 0;
  virtual std::unique_ptr<RewardedVideoAd> createRewardedVideoAd(const std::string& placementId) = 0;
  virtual std::unique_ptr<NativeAd> createNativeAd(const std::string& placementId) = 0;
  // The screen's height converted to the SDK's layout units.
  virtual double screenHeightInLayoutUnits() const = 0;
};

}  // namespace platform
