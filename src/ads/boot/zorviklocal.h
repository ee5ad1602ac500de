#pragma once
// The boot loader of the loading scene (build index 1). Once per run it reads the configuration
// document packed with the app, fetches the account and then the global document from the
// addresses the documents carry, pre-downloads the house-ad icons, creates the ad manager, starts
// analytics and asks for the start-up ad; after its timer (25 s, extended by the native panel
// through setnextscentimer) it opens the main menu (build index 4). Meanwhile the screen shows the
// progress bar, changing loading words, the disclaimer and, once the account document is asked
// for, the account splash.
#include <string>
#include <vector>

#include "ads/config/mxt_network_handler_delegate.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/core/run_static.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace MxtAdSdk {

class Zorviklocal : public MXTNetworkHandlerDelegate {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  platform::PrefabRef admanagerprefab;
  ObjectRef fbnativemedium, fbnativesmall, GifHandlerObj, disclamerText, NativePopup, panelhomead;
  ObjectRef panelNative, adtext, fbDisable;
  platform::Ref<platform::Animator> LoadingBar;
  platform::Ref<platform::Text> load_Text;

  static inline platform::RunStatic<platform::Ref<Zorviklocal>> Zorviklocal_ins{platform::Ref<Zorviklocal>()};
  static inline platform::RunStatic<bool> onetimecall{true};
  static inline platform::RunStatic<bool> onetimetimer{true};
  static inline platform::RunStatic<bool> fourthcheck{false};
  static inline platform::RunStatic<bool> admanagercreated{false};
  static inline platform::RunStatic<bool> fbNativeCalled{false};
  static inline platform::RunStatic<bool> StartAppCalled{false};
  static inline platform::RunStatic<std::string> ShowstartAppFlag{std::string("no")};
  // The start-up ads step has run in this run: it never runs twice, whatever sets fourthcheck.
  static inline platform::RunStatic<bool> startupAdsDone{false};

  std::string filePath, loadtextPath, imagePath;
  std::vector<std::string> loading_Words;
  float time = 0;
  float scenetime = 25;
  bool firstcheck = true, secondcheck = true, thirdcheck = true;
  bool NetConnected = false;
  int32_t iterateicon = 0;
  std::string url, tempaddpackage;
  // The next scene has been asked for on this visit: the account failure's load and the timer's
  // load do not both open the main menu.
  bool nextSceneAsked = false;

  void awake() override;
  void start() override;
  void update() override;

  void setnextscentimer(float seconds);
  void ShowStartApp();
  void ShowStartFun();
  void FullAd();
  void laodfbantivead();
  void on_secondsplash();
  void changeid();
  void loadnextscene();

 private:
  platform::Routine readLocalDocument();
  platform::Routine loadingWords();
  platform::Routine showDisclaimer();
  platform::Routine probeConnection();
  platform::Routine cacheIcons();
  void startupAds();
  void fetchDocument();
  void setBarSpeed(float speed);
  bool fullScreenHouseAdReady();
};

}  // namespace MxtAdSdk
