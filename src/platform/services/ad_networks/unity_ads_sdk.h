#pragma once
// The Unity Ads client SDK as the ad layer uses it: placements ("video", "rewardedVideo") that the
// SDK keeps ready by itself once initialised, shown through their placement content with a result,
// and the banner placement "banner". Every callback arrives on the main thread.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class UnityAdsSdk {
 public:
  enum class ShowResult { Failed, Skipped, Finished };

  class PlacementContent {
   public:
    virtual ~PlacementContent() = default;
    virtual const std::string& placementId() const = 0;
    virtual bool isShowable() const = 0;
    // `finished` gets the result when the ad is closed (or Failed at once if it cannot show).
    virtual void show(std::function<void(ShowResult)> finished) = 0;
  };

  virtual ~UnityAdsSdk() = default;
  virtual bool isSupported() const = 0;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool isInitialized() const = 0;
  virtual bool isReady(const std::string& placementId) const = 0;
  // Content of a placement; showable only while the placement is ready.
  virtual std::shared_ptr<PlacementContent> getPlacementContent(const std::string& placementId) = 0;

  // Banner side: the advertisement interface is initialised on its own.
  virtual void initializeAdvertisement(const std::string& gameId) = 0;
  virtual void loadBanner(const std::string& placementId, std::function<void()> loaded,
                          std::function<void(const std::string& message)> error) = 0;
  virtual void showBanner(const std::string& placementId, std::function<void()> shown,
                          std::function<void()> hidden) = 0;
  virtual void hideBanner(bool destroy) = 0;
};

}  // namespace platform
