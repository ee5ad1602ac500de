#pragma once
// A native ad panel: a screen area laid out like an ad card (advertiser name, body, social
// context, sponsored label, media view, icon, call-to-action button, ad-choices mark) that is
// filled with an Audience Network native ad. Its kind and slot are set in the scene, its element
// tag names the native-ad list the mediation controller answers from. When the native ad fails
// the panel falls back to the AdMob big banner and then to the GIF house ad of its "GifSplash"
// child. While it is a current panel (pause, result, commercial-break and times-up slots) it can
// hold the screen's buttons back, and it decides at a configured rate whether the call-to-action
// button opens the ad.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/run_static.h"
#include "platform/services/ad_networks/audience_network_sdk.h"

namespace platform {
class Animator;
class Button;
class Text;
}  // namespace platform

namespace MxtAdSdk {

class NativeAdTest : public platform::Component {
 public:
  enum class NativeAdtype {
    Simple = 0,
    Splashloading = 1,
    Panel = 2,
    StartSplash = 3,
    Levelloading = 4,
    Exit = 5,
    Success = 6,
    Fail = 7,
    Pause = 8,
    FullScreen = 9
  };
  enum class Adplacementtype {
    SplashLeft = 0,
    SplashRight = 1,
    LoadingLeft = 2,
    LoadingRight = 3,
    Pause = 4,
    Success = 5,
    Fail = 6,
    Exit = 7,
    CommericalBreak = 8,
    TimeUp = 9,
    FullScreen = 10
  };

  // Scene.
  NativeAdtype nativetype = NativeAdtype::Simple;
  Adplacementtype Adplace = Adplacementtype::SplashLeft;
  platform::Ref<platform::Text> socialContext, advertiserName, body, sponsored;
  platform::Ref<platform::GameObject> mediaView, iconImage, adChoices;
  platform::Ref<platform::Button> callToActionButton;
  platform::Ref<platform::Animator> animadchoice;
  platform::Ref<platform::Button> iconimagebt, coverimagebt;
  std::vector<platform::Ref<platform::Button>> Newbtn_Array;

  // Run time.
  std::unique_ptr<platform::AudienceNetworkSdk::NativeAd> nativeAd;
  std::string nativeID;
  bool check1 = false, check2 = false;
  bool admobFail = false, fbFail = false;
  bool is_curr_panel = false;
  int temp_clickrate = 0;
  std::vector<platform::Ref<platform::Button>> btn_Array;  // the buttons held back by this panel
  int count_coverdelaytime = 0;
  bool checkanim = true;
  bool reload = false;

  // The most recently created panel that still exists (the AdMob adapter and the house-ad screen
  // act on it); null once it is destroyed.
  static inline platform::RunStatic<NativeAdTest*> native_ins{nullptr};
  // Panels do nothing until the boot loader or the main-menu companion sets it.
  static inline platform::RunStatic<bool> native_Start{false};
  static inline platform::RunStatic<bool> IsPanelShowing{false};
  // A panel's native ad waits for the full-screen house ad to close.
  static inline platform::RunStatic<bool> nativeShowing{false};
  // Some native ad has loaded in this run.
  static inline platform::RunStatic<bool> NativeLoaded{false};

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  platform::Routine ReadyToNative();
  void startReadyToNative();
  // The AdMob adapter's big banner failed (`host` is the adapter): the latest panel marks it and
  // shows its GIF if its native ad failed too, else tries the native ad in the banner's place.
  static void admobBigBannerFailed(platform::Component& host);
  void showfbNative();
  void LoadAd();
  void event_sucessnativeAD();
  void event_failnativeAD(std::string error);
  void showGif();

  void off_actionbt_interactable();
  void on_actionbt_interactable();
  platform::Routine CallActionBtRoutine(float sec);
  platform::Routine CallManageRoutine(float sec);
  void openAdchoicelink();
  void on_smartbanner();
  void NextScene();

  void off_childgameobject();
  void on_childgameobject();

  bool isResultPanel() const;  // kinds Exit..Pause
  bool holdsButtons() const { return !btn_Array.empty(); }

 private:
  enum class BigBanner { Requested, Off };

  void setUp();
  void onNativeAdLoaded();
  platform::Routine coverDelay();
  platform::Routine releaseButtonsAfter(double seconds);
  void holdButtons();
  void releaseButtons();
  void failurePath();
  // Asks for the kind's big banner when the configuration has it on for the kind.
  BigBanner requestBigBanner(bool afterNativeFailure);
  void extendBootTimer(float seconds);
  bool onSplashScene() const;
  void readClickRate();
  void setCardShown(bool shown);

  bool setUpDone_ = false;
  bool waitingBehindHouseAd_ = false;
};

}  // namespace MxtAdSdk
