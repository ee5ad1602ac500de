#pragma once
// The StartApp client SDK as the ad layer uses it: full-page ads and rewarded videos loaded with
// an event listener and shown with a display listener, a video listener for completed rewarded
// videos, and the splash screen. Listeners are shared with the SDK so that a pending load can
// never reach a listener that is gone. Every callback arrives on the main thread.
#include <memory>
#include <string>

namespace platform {

class StartAppSdk {
 public:
  enum class AdMode { FullPage, RewardedVideo };

  class AdEventListener {
   public:
    virtual ~AdEventListener() = default;
    virtual void onReceiveAd() = 0;
    virtual void onFailedToReceiveAd(const std::string& error) = 0;
  };

  class AdDisplayListener {
   public:
    virtual ~AdDisplayListener() = default;
    virtual void adHidden() = 0;
    virtual void adDisplayed() = 0;
    virtual void adClicked() = 0;
  };

  class VideoListener {
   public:
    virtual ~VideoListener() = default;
    virtual void onVideoCompleted() = 0;
  };

  virtual ~StartAppSdk() = default;
  // Loads a full-page ad.
  virtual void loadAd(std::shared_ptr<AdEventListener> listener) = 0;
  virtual void loadAd(AdMode mode, std::shared_ptr<AdEventListener> listener) = 0;
  // Shows the ad received last; false if there is none.
  virtual bool showAd(std::shared_ptr<AdDisplayListener> listener) = 0;
  virtual void setVideoListener(std::shared_ptr<VideoListener> listener) = 0;
  virtual void showSplash() = 0;
};

}  // namespace platform
