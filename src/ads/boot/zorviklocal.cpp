/*
 * Drives the loading scene from start-up to the main menu. awake() and start() set the state up
 * and start routines for the local document, the loading words, the disclaimer and the connection
 * probe; update() then waits for the ad configuration or for its own timer. Whichever comes first
 * runs startupAds(), which picks one ad path, and loadnextscene() leaves for the menu. Progress is
 * kept in static flags that the hooks of the house ad and the start-up pop-up also change, so
 * those flags decide which steps may still run.
 */
#include "ads/boot/zorviklocal.h"

#include "ads/boot/privacy_text_getter.h"
#include "ads/config/a_game_utils.h"
#include "ads/config/ad_ids.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/config_environment.h"
#include "ads/config/network_handler.h"
#include "ads/config/packed_files.h"
#include "ads/config/panel_steps.h"
#include "ads/config/string_cipher.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/native_ad_test.h"
#include "ads/mediation/startup_popup_hooks.h"
#include "ads/promo/full_inster_image_controller.h"
#include "ads/promo/full_inster_image_saver.h"
#include "ads/promo/house_ad_cache_names.h"
#include "ads/promo/house_ad_loaders.h"
#include "ads/promo/house_ad_picture_fetch.h"
#include "ads/promo/house_ad_startup_hooks.h"
#include "platform/anim/animator.h"
#include "platform/core/data_paths.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/net/reachability.h"
#include "platform/net/web_client.h"
#include "platform/services/analytics/analytics_event.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"

namespace MxtAdSdk {

namespace {
constexpr int kMainMenuIndex = 4;
constexpr int kIconsOffAndroid = 10;

std::string yesNo(bool value) { return value ? "True" : "False"; }

// What the full-screen house ad asks of the boot loader when the player closes or taps it.
const bool houseAdHooksInstalled = [] {
  HouseAdStartupHooks hooks;
  // A first dismissal with the splash ad enabled and not yet called runs ShowStartFun():
  // ShowStartApp() follows after 1.5 seconds and FullAd() one second later. Opening the house ad
  // cleared admanagercreated, so FullAd() then goes to the native panel instead of opening the
  // house ad again.
  hooks.afterHouseAdDismissed = [](platform::World&) {
    // Hooks are installed during static initialisation, before a loader exists, so each call looks
    // the loader up afresh and copes with finding none.
    Zorviklocal* loader = Zorviklocal::Zorviklocal_ins->get();
    if (*ZorvikAds::AD_DisableStartApp || *Zorviklocal::StartAppCalled) {
      if (!*Zorviklocal::fbNativeCalled) {
        Zorviklocal::fbNativeCalled = true;
        if (loader) loader->laodfbantivead();
      }
    } else {
      Zorviklocal::StartAppCalled = true;
      if (loader) loader->ShowStartFun();
    }
  };
  hooks.allowStartApp = [](platform::World&) { Zorviklocal::ShowstartAppFlag = std::string("yes"); };
  HouseAdStartupHooks::install(std::move(hooks));
  return true;
}();

// What the start-up pop-up (the system dialog advertising one game) asks of the boot loader.
const bool startupPopupHooksInstalled = [] {
  // Changes the installed hooks in place, so fields that are not set here keep their values.
  StartupPopupHooks& hooks = StartupPopupHooks::installed();
  hooks.hidePopupPanels = [](platform::World&) {
    if (Zorviklocal* loader = Zorviklocal::Zorviklocal_ins->get()) {
      showPanel(loader->NativePopup, false);
      showPanel(loader->panelhomead, false);
    }
  };
  hooks.clearAdManagerCreated = [](platform::World&) { Zorviklocal::admanagercreated = false; };
  hooks.showStartApp = [](platform::World&) {
    if (Zorviklocal* loader = Zorviklocal::Zorviklocal_ins->get()) loader->ShowStartApp();
  };
  hooks.loadNativePanel = [](platform::World&) {
    if (Zorviklocal* loader = Zorviklocal::Zorviklocal_ins->get()) loader->laodfbantivead();
  };
  hooks.setFourthCheck = [](platform::World&) { Zorviklocal::fourthcheck = true; };
  hooks.setShowstartAppFlag = [](platform::World&, const std::string& flag) { Zorviklocal::ShowstartAppFlag = flag; };
  return true;
}();
}  // namespace

void Zorviklocal::setBarSpeed(float speed) {
  if (platform::Animator* bar = LoadingBar.get()) bar->setFloat("Barspeed", speed);
}

void Zorviklocal::awake() {
  // Attaches the ad configuration once per world; a later loader in the same world finds it
  // attached already.
  if (ConfigContext::environment->world != &world()) ZorvikAds::attach(world());
  setBarSpeed(0.2f);
  iterateicon = 0;
  if (*onetimecall) {
    filePath = PackedFiles::documentPath(world(), "UserDetails.xml");
    // update() acts only on Global and AGlobal, so Local means that the configuration is still
    // awaited.
    xmltype = XML::Local;
  }
}

void Zorviklocal::start() {
  // The hooks above reach the loader through this reference, so it is set before any ad can open.
  Zorviklocal_ins = platform::Ref<Zorviklocal>(this);
  // The pop-up and house ad paths set the time scale to 0; a new visit must not begin frozen.
  world().time().setTimeScale(1);
  time = 0;
  fourthcheck = true;
  if (*onetimecall) {
    startRoutine(readLocalDocument(), "readLocalDocument");
    firstcheck = secondcheck = thirdcheck = true;
    onetimecall = true;
  }
  startRoutine(loadingWords(), "loadingWords");
  startRoutine(showDisclaimer(), "showDisclaimer");
  startRoutine(probeConnection(), "probeConnection");
}

platform::Routine Zorviklocal::readLocalDocument() {
  platform::WebRequest request = world().system<platform::WebClient>().get(filePath);
  platform::WebRequest done = co_await request;
  if (!done.error().empty()) {
    world().log().info("filenotfound");
    co_return;
  }
  // Text that cannot be decrypted becomes an empty string, which is still handed to the parser.
  ZorvikAds::temp_parsingxml(StringCipher::Decrypt(done.text(), AGameUtils::Cipher_Passwords()));
}

platform::Routine Zorviklocal::loadingWords() {
  auto& paths = world().system<platform::DataPaths>();
  // Off Android the words are read without the prefix.
  loadtextPath = paths.isAndroid() ? PackedFiles::documentPath(world(), "LoadText.txt")
                                   : "file:///" + paths.streamingAssetsFolder() + "/LoadText.txt";
  std::string text, error;
  bool ok = false;
  co_await readPackedText(world(), loadtextPath, text, error, ok);
  if (!ok) {
    world().log().info("filenotfound" + error);
    co_return;
  }
  loading_Words.clear();
  std::size_t start = 0;
  // Cuts the text at each newline: "A\nB" puts "A" in the list here, and "B" follows after the
  // loop.
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    loading_Words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The rest after the last newline is added even when it is empty, so the list has at least one
  // entry and the pick below has something to choose from.
  loading_Words.push_back(text.substr(start));
  co_await platform::seconds(1);
  // The loop has no exit of its own. The caption is looked up each round because it may be gone
  // after a wait.
  for (;;) {
    if (platform::Text* caption = load_Text.get()) {
      int pick = ConfigContext::random().pick(static_cast<int>(loading_Words.size()));
      caption->text = loading_Words[static_cast<std::size_t>(pick)] + "...";
    }
    co_await platform::seconds(2);
  }
}

platform::Routine Zorviklocal::showDisclaimer() {
  imagePath = PackedFiles::pictureUrl(world(), "Disclaimer.png");
  platform::Ref<platform::Image> image = imageOf(disclamerText);
  if (!image) co_return;
  bool shown = false;
  co_await showPackedPicture(world(), imagePath, image, shown);
  // The disclaimer stays hidden when its picture does not load; laodfbantivead() hides it again to
  // make room for the native panel.
  if (shown) showPanel(disclamerText, true);
}

platform::Routine Zorviklocal::probeConnection() {
  platform::WebRequest request = world().system<platform::Reachability>().probe();
  platform::WebRequest done = co_await request;
  world().log().info("NET (((((((((((((((((((((((((    = " + done.error());
  // Any error text counts as offline. startupAds() reads this flag as it stands at that moment and
  // does not wait for the probe.
  NetConnected = done.error().empty();
  if (!NetConnected) showPanel(panelhomead, false);
}

// Keeps the screen awake while the configuration is fetched, and passes this component to the
// network handler as its delegate. Callers first check that the SDK is not initialised yet.
void Zorviklocal::fetchDocument() {
  world().system<platform::Screen>().setSleepTimeout(platform::Screen::kNeverSleep);
  ZorvikAds::setConfig(false, AGameUtils::PACKAGE_NAME->str(), AGameUtils::PRODUCT_NAME->str(), "1",
                       NetworkHandler::create(*this), ZorvikAds::ScreenOrientation_Landscape);
}

void Zorviklocal::update() {
  // The fallback when no configuration arrives in time. It fires once, and clearing onetimecall
  // also closes the document branches below, from this same frame on.
  if (time > scenetime && *onetimetimer) {
    onetimetimer = false;
    onetimecall = false;
    // Does nothing if the configuration already triggered the ads; the bar and the scene change
    // still go ahead.
    startupAds();
    world().log().info("nextscene");
    setBarSpeed(30);
    if (*NativeAdTest::NativeLoaded) showPanel(fbnativemedium, false);
    invoke("loadnextscene", 1);
  } else {
    time += static_cast<float>(world().time().deltaTime());
  }

  if (*onetimecall && *xmltype == XML::Global) {
    // A one-shot request: thirdcheck drops before the fetch, so later frames do not ask again
    // while the answer is pending.
    if (!ZorvikAds::UR->empty() && thirdcheck) {
      thirdcheck = false;
      if (!*ZorvikAds::zorvikAdsSdk_initialized) fetchDocument();
    }
    // Both counter values start the ads, and only 2 also caches the icons. Neither asks for the
    // next scene, which on this path is left to the timer above.
    if (*ZorvikAds::isadIDS_loadcounter == 1 && secondcheck) {
      world().log().info("L");
      onetimecall = false;
      secondcheck = false;
      startupAds();
    } else if (*ZorvikAds::isadIDS_loadcounter == 2 && secondcheck) {
      world().log().info("G");
      onetimecall = false;
      secondcheck = false;
      startRoutine(cacheIcons(), "cacheIcons");
      startupAds();
    }
  } else if (*onetimecall && *xmltype == XML::AGlobal && !ZorvikAds::AUR->empty()) {
    // The first frame only sends the requests; the counter is looked at from the next frame on,
    // because the two cases exclude each other.
    if (firstcheck) {
      if (auto* getter = world().findObjectOfType<PrivacyTextGetter>()) getter->onloadprivacycontent();
      firstcheck = false;
      if (!*ZorvikAds::zorvikAdsSdk_initialized) fetchDocument();
    } else if (*ZorvikAds::isadIDS_loadcounter == 1 && secondcheck) {
      world().log().info("L");
      onetimecall = false;
      secondcheck = false;
      startupAds();
      setBarSpeed(10);
      // The timer may still run out during these three seconds and schedule the same call;
      // loadnextscene() lets only the first one through.
      invoke("loadnextscene", 3);
    }
  }
}

bool Zorviklocal::fullScreenHouseAdReady() { return FuLLInster_ImageSaver::firstAvailable(); }

void Zorviklocal::startupAds() {
  // start() and the pop-up hook can raise fourthcheck again, so startupAdsDone is the guard that
  // stops the sequence from running twice.
  if (!*fourthcheck || *startupAdsDone) return;
  fourthcheck = false;
  startupAdsDone = true;
  auto& services = world().system<platform::Services>();
  // The app id is set before the Facebook calls at the end of this method, which start the service
  // with it.
  changeid();
  services.flurry().startSession(AGameUtils::FLURRY_ID->str());
  if (admanagerprefab)
    world().instantiate(admanagerprefab, gameObject().transform().position(), platform::Quaternion::identity());
  AdsMainManagerController::cacheStartupInterstitials(world());
  admanagercreated = true;
  showPanel(GifHandlerObj, true);
  // The full-screen picture saver and the GIF handler, once per run.
  HouseAdLoaders::start(world());
  // One path is taken, in this order: the native pop-up, the full-screen house ad if a picture is
  // ready, then the native panel or the splash ad. Offline, none of them runs, but the analytics
  // below still do.
  if (NetConnected) {
    if (*ZorvikAds::AD_NativePopupFlag) {
      showPanel(NativePopup, true);
      world().log().info(" native true");
      world().time().setTimeScale(0);
    } else if (*ZorvikAds::AD_FullScreenHomeFlag && fullScreenHouseAdReady()) {
      world().log().info("FULL HOME ADD =============================");
      world().time().setTimeScale(1);
      showPanel(panelhomead, false);
      // Marks the house ad as used, so a later FullAd() does not open it a second time.
      admanagercreated = false;
      FullInster_ImageController::isLoadingScene = true;
      // Additive loading keeps this scene and its loader in place, so the dismissal hook can
      // continue from here.
      world().sceneManager().loadScene(FullInster_ImageController::kSceneIndex, platform::LoadMode::Additive);
      world().time().setTimeScale(0);
    } else {
      world().log().info("startApp in else =============================");
      showPanel(panelhomead, false);
      world().time().setTimeScale(1);
      if (*ZorvikAds::AD_DisableStartApp) {
        world().log().info("fbnative =============================");
        ShowstartAppFlag = std::string("no");
        if (!*fbNativeCalled) laodfbantivead();
      } else {
        ShowStartApp();
      }
    }
  }
  platform::FacebookAppEvents& facebook = services.facebook();
  if (facebook.isInitialized()) {
    facebook.activateApp();
  } else {
    // The callback may run after this method has returned, so it holds the service object and not
    // this component.
    facebook.init([&facebook] {
      facebook.activateApp();
      facebook.logAppEvent("fb_mobile_level_achieved", 1.0);
    });
  }
  platform::analyticsEvent(world(), "Consent Check");
}

void Zorviklocal::changeid() { world().system<platform::Services>().facebook().setAppId(AdIDs::FBAnalyticID->str()); }

// Extends the wait rather than setting it: a scenetime of 8 with an argument of 5 becomes 13. Once
// the timer has fired, a longer time has no effect.
void Zorviklocal::setnextscentimer(float seconds) { scenetime += seconds; }

void Zorviklocal::ShowStartApp() {
  ShowstartAppFlag = std::string("no");
  // Tells the dismissal hook that the splash step is done, so closing a house ad later leads to
  // the native panel.
  StartAppCalled = true;
  world().log().info("ShowStartApp FuctionCalled*****************");
  // The id is stored on every platform and before the splash ad is loaded; only the load itself is
  // limited to Android.
  world().prefs().setString("StartAppID", AdIDs::StartAppID->str());
  if (world().platform() == "android") {
    world().log().info("ShowStartApp*****************");
    AdsMainManagerController::Load_Splash_Ad(world());
  }
  world().log().info("AD_FullScreenHomeFlag " + yesNo(*ZorvikAds::AD_FullScreenHomeFlag) + " admanagercreated " +
                     yesNo(*admanagercreated) + " is_firstAvailable " + yesNo(fullScreenHouseAdReady()));
  // Runs on every platform, so the chain goes on to the house ad or the native panel even where no
  // splash ad was loaded.
  invoke("FullAd", 1);
}

void Zorviklocal::ShowStartFun() { invoke("ShowStartApp", 1.5); }

void Zorviklocal::FullAd() {
  // Needs all three: the house ad enabled, not opened yet in this start-up, and a picture ready.
  // Otherwise the native panel takes its place.
  if (*ZorvikAds::AD_FullScreenHomeFlag && *admanagercreated && fullScreenHouseAdReady()) {
    admanagercreated = false;
    FullInster_ImageController::isLoadingScene = true;
    world().log().info("HomeAd Called");
    world().sceneManager().loadScene(FullInster_ImageController::kSceneIndex, platform::LoadMode::Additive);
  } else {
    laodfbantivead();
  }
}

void Zorviklocal::laodfbantivead() {
  // Set first, because startupAds() and the dismissal hook both test it before they ask for the
  // panel.
  fbNativeCalled = true;
  world().log().info("loading Native called . . . . . . . . .");
  NativeAdTest::native_Start = true;
  showPanel(disclamerText, false);
  showPanel(fbnativemedium, true);
}

void Zorviklocal::on_secondsplash() { showPanel(fbnativesmall, true); }

void Zorviklocal::loadnextscene() {
  // The timer and the configuration path can each have a call pending; the second must not load
  // the menu again.
  if (nextSceneAsked) return;
  nextSceneAsked = true;
  world().log().info("loadnextscene");
  world().sceneManager().loadScene(kMainMenuIndex);
}

// Fetches the icons one at a time, with iterateicon as the position. awake() sets it to 0, and the
// limits are tested again after each wait, before the list is indexed.
platform::Routine Zorviklocal::cacheIcons() {
  auto& paths = world().system<platform::DataPaths>();
  for (;;) {
    if (paths.isAndroid()) {
      if (!*ZorvikAds::isBackFilledEnabled || iterateicon >= static_cast<int32_t>(ZorvikAds::arlist->size())) co_return;
      url = (*ZorvikAds::arlist)[static_cast<std::size_t>(iterateicon)];
    } else {
      // Off Android the index runs from 0 to 9 in arrpackages, whatever isBackFilledEnabled says.
      if (iterateicon >= kIconsOffAndroid) co_return;
      url = (*ZorvikAds::arrpackages)[static_cast<std::size_t>(iterateicon)].str();
    }
    auto package = ZorvikAds::GetProductName(url);
    if (!package) {
      // An entry without a package id (unset, or no file name) has no icon to cache.
      ++iterateicon;
      continue;
    }
    tempaddpackage = *package;
    // A cached icon that decodes is kept; only http(s) is fetched; only a picture is written.
    HouseAdPicture icon;
    co_await fetchHouseAdPicture(world(), url, iconFileName(tempaddpackage), icon);
    // A picture that decoded but could not be written also counts as a failure. The routine then
    // ends with iterateicon still on that entry, and the remaining icons are not tried.
    if (!icon.ok() || !icon.writeError.empty()) {
      world().log().info("Internet not connected-- couldnot find icon");
      world().log().warning("icon " + url + " not cached: " + (icon.ok() ? icon.writeError : icon.error));
      co_return;
    }
    ++iterateicon;
  }
}

}  // namespace MxtAdSdk

using MxtAdSdk::Zorviklocal;
// The operations include each name that this file passes to invoke(): loadnextscene, ShowStartApp
// and FullAd. Renaming a method means changing those strings too. The delegate base is what lets
// fetchDocument() hand this component to the network handler.
REGISTER_COMPONENT(Zorviklocal, MxtAdSdk::MXTNetworkHandlerDelegate) {
  t.field("admanagerprefab", &Zorviklocal::admanagerprefab)
      .field("fbnativemedium", &Zorviklocal::fbnativemedium)
      .field("fbnativesmall", &Zorviklocal::fbnativesmall)
      .field("LoadingBar", &Zorviklocal::LoadingBar)
      .field("GifHandlerObj", &Zorviklocal::GifHandlerObj)
      .field("disclamerText", &Zorviklocal::disclamerText)
      .field("NativePopup", &Zorviklocal::NativePopup)
      .field("panelhomead", &Zorviklocal::panelhomead)
      .field("load_Text", &Zorviklocal::load_Text)
      .field("panelNative", &Zorviklocal::panelNative)
      .field("adtext", &Zorviklocal::adtext)
      .field("fbDisable", &Zorviklocal::fbDisable)
      .field("filePath", &Zorviklocal::filePath)
      .field("loadtextPath", &Zorviklocal::loadtextPath)
      .field("imagePath", &Zorviklocal::imagePath)
      .field("loading_Words", &Zorviklocal::loading_Words)
      .field("time", &Zorviklocal::time)
      .field("scenetime", &Zorviklocal::scenetime)
      .field("firstcheck", &Zorviklocal::firstcheck)
      .field("secondcheck", &Zorviklocal::secondcheck)
      .field("thirdcheck", &Zorviklocal::thirdcheck)
      .field("NetConnected", &Zorviklocal::NetConnected)
      .field("iterateicon", &Zorviklocal::iterateicon)
      .field("url", &Zorviklocal::url)
      .field("tempaddpackage", &Zorviklocal::tempaddpackage)
      .operation("setnextscentimer", &Zorviklocal::setnextscentimer)
      .operation("ShowStartApp", &Zorviklocal::ShowStartApp)
      .operation("ShowStartFun", &Zorviklocal::ShowStartFun)
      .operation("FullAd", &Zorviklocal::FullAd)
      .operation("laodfbantivead", &Zorviklocal::laodfbantivead)
      .operation("on_secondsplash", &Zorviklocal::on_secondsplash)
      .operation("changeid", &Zorviklocal::changeid)
      .operation("loadnextscene", &Zorviklocal::loadnextscene);
}
