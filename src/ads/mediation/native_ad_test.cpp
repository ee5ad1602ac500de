/*
 * Fills an ad panel by working through its sources: a native ad, the AdMob big banner and a GIF
 * child object. Set-up asks AdsMainManagerController who owns the panel's tag and begins with that
 * network; failures are recorded in fbFail and admobFail, and the GIF takes over when neither
 * network can serve. native_ins holds the panel set up last, which is how a banner failure
 * reported to a static method finds its panel. The waits run as routines on the panel, so
 * onDisable can stop them, free the held buttons and mark the panel for a fresh request.
 */
#include "ads/mediation/native_ad_test.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "ads/config/ad_ids.h"
#include "ads/config/config_environment.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ad_calling_helper.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "ads/mediation/house_ad_hooks.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace MxtAdSdk {

using platform::Button;
using platform::Routine;
using Kind = NativeAdTest::NativeAdtype;
using Slot = NativeAdTest::Adplacementtype;

namespace {

constexpr const char* kGifChild = "GifSplash";
constexpr double kHoldSeconds = 7;  // the longest the screen's buttons are held back

// Relies on the declaration order of the enum: a slot inserted between Pause and TimeUp is
// included too.
bool isCurrentSlot(Slot s) { return s >= Slot::Pause && s <= Slot::TimeUp; }

// The kind's native ad ids: custom, middle, last.
struct NativeIds {
  // Pointers to the configuration texts, not copies, so a load uses the values in force at that
  // moment. Null means the step has no id.
  const ConfigText* custom;
  const ConfigText* middle;
  const ConfigText* last;
};

NativeIds idsOf(Kind kind) {
  switch (kind) {
    case Kind::Panel:
    case Kind::Exit: return {&*AdIDs::FBNativeExitID_Custom, &*AdIDs::FBNativeExitID, &*AdIDs::FBNativeExitID_All};
    case Kind::Levelloading:
      return {&*AdIDs::FBNativeLoadingID_Custom, &*AdIDs::FBNativeLoadingID, &*AdIDs::FBNativeLoadingID_All};
    case Kind::Success:
      return {&*AdIDs::FBNativeSucessID_Custom, &*AdIDs::FBNativeSucessID, &*AdIDs::FBNativeSucessID_All};
    case Kind::Fail: return {&*AdIDs::FBNativeFailID_Custom, &*AdIDs::FBNativeFailID, &*AdIDs::FBNativeFailID_All};
    case Kind::Pause: return {&*AdIDs::FBNativePauseID_Custom, &*AdIDs::FBNativePauseID, &*AdIDs::FBNativePauseID_All};
    case Kind::FullScreen: return {nullptr, nullptr, &*AdIDs::FBNativeFullScreenID};
    // Simple, Splashloading and StartSplash share the general ids.
    default: return {&*AdIDs::FBNativeID_Custom, &*AdIDs::FBNativeID, &*AdIDs::FBNativeID_All};
  }
}

// The big banner of a kind: its switch and its ad-unit id; none for kinds without one.
struct BigBannerOf {
  bool exists = false;
  bool on = false;
  std::string id;
};

BigBannerOf bigBannerOf(Kind kind) {
  switch (kind) {
    case Kind::StartSplash: return {true, *ZorvikAds::AdmobBigBannerSplash, AdIDs::AdmobBigBannerID->str()};
    case Kind::Levelloading: return {true, *ZorvikAds::AdmobBigBannerLoading, AdIDs::AdmobLoadingBigBannerID->str()};
    case Kind::Exit:
    case Kind::Success:
    case Kind::Fail:
    case Kind::Pause: return {true, *ZorvikAds::AdmobBigBannerPanel, AdIDs::AdmobPanalBigBannerID->str()};
    // Simple, Splashloading, Panel and FullScreen have no big banner, so after a native failure
    // they go to the GIF.
    default: return {};
  }
}

// The kind's native switch (none for Simple and FullScreen, which always load).
const bool* fillSwitchOf(Kind kind) {
  // A pointer is returned so that null (no switch) differs from false (switched off). showfbNative
  // reads it unchecked for kinds other than Simple and FullScreen, so a new kind needs an entry
  // here.
  switch (kind) {
    case Kind::Splashloading: return &*ZorvikAds::FBloadingFill;
    case Kind::Panel: return &*ZorvikAds::FBpanelFill;
    case Kind::StartSplash: return &*ZorvikAds::FBSplashFill;
    case Kind::Levelloading: return &*ZorvikAds::FBLevelFill;
    case Kind::Exit: return &*ZorvikAds::FBExitFill;
    case Kind::Success: return &*ZorvikAds::FBSucessFill;
    case Kind::Fail: return &*ZorvikAds::FBFailFill;
    case Kind::Pause: return &*ZorvikAds::FBPauseFill;
    default: return nullptr;
  }
}

// A click-rate percentage from the configuration's decimal text: a finite number, cut to 0..100
// and to its whole part. None for anything else.
std::optional<int> parseClickRate(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  while (last > first && last[-1] == ' ') --last;
  double value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  // The whole text must be used up: "45.9" gives 45, "250" gives 100 and "-5" gives 0, while "5%",
  // "abc" and an empty text give none.
  if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  // Clamping comes before the cast, because converting a double outside the range of int is
  // undefined.
  return static_cast<int>(std::clamp(value, 0.0, 100.0));
}

}  // namespace

// Another test by declaration order: kinds from Exit to Pause are the result panels.
bool NativeAdTest::isResultPanel() const { return nativetype >= Kind::Exit && nativetype <= Kind::Pause; }

bool NativeAdTest::onSplashScene() const {
  const platform::Scene* scene = gameObject().scene();
  return scene && scene->buildIndex() == 1;
}

// ---- set-up ----

void NativeAdTest::awake() {
  off_childgameobject();
  admobFail = false;
  fbFail = false;
  // Set before setUp, because a big banner requested there reports its failure to the panel found
  // in native_ins.
  native_ins = this;
  setUpDone_ = true;
  setUp();
}

void NativeAdTest::onEnable() {
  // A panel shown again after it was disabled asks for a fresh ad: its old one was disposed.
  if (!reload || !setUpDone_) return;
  // awake has already served the first enable; onDisable raises reload, so later enables pass the
  // test above. Both failure flags are cleared so that every source is tried again.
  reload = false;
  off_childgameobject();
  admobFail = false;
  fbFail = false;
  native_ins = this;
  setUp();
}

void NativeAdTest::setUp() {
  if (!*native_Start) return;
  if (isResultPanel()) {
    log("!!!!!!!!!!! PanelActivate is going true");
    AdCallingHelper::PanelActivate = true;
  }
  IsPanelShowing = true;
  const std::string owner = AdsMainManagerController::Get_Native_Priority(world(), gameObject().tag());
  if (owner == "admob") {
    off_childgameobject();
    // With the banner requested, the native ad waits: admobBigBannerFailed starts it if the banner
    // fails. If the banner is off, the code falls through to the native routine below.
    if (requestBigBanner(false) == BigBanner::Requested) return;
  } else if (owner != "fb") {
    // No network that serves native ads owns the slot: the panel's fallbacks take it.
    log("native panel " + gameObject().path() + ": its slot names no native network (\"" + owner + "\"); falling back");
    // With the ladder used up and fbFail set, a later banner failure leads directly to the GIF and
    // not to a native request.
    check1 = check2 = true;
    fbFail = true;
    if (requestBigBanner(true) == BigBanner::Off) showGif();
    return;
  }
  startRoutine(ReadyToNative(), "ReadyToNative");
}

NativeAdTest::BigBanner NativeAdTest::requestBigBanner(bool afterNativeFailure) {
  // A kind without a big banner goes on as one whose banner is switched off.
  BigBannerOf banner = bigBannerOf(nativetype);
  // Three conditions must hold: the global switch, a banner for this kind, and that banner's own
  // switch.
  if (!*ZorvikAds::AdmobBigBanner || !banner.exists || !banner.on) return BigBanner::Off;
  if (afterNativeFailure) {
    if (isResultPanel()) log("AdIDs.AdmobPanalBigBannerID   " + banner.id);
  } else if (nativetype == Kind::Levelloading) {
    log("Loading Banner");
  } else if (isResultPanel()) {
    log("Panel Banner");
  }
  AdsManagerMainMenu::request_Big_banner(world(), banner.id);
  // Requested means only that the banner was asked for. Its failure arrives later through
  // admobBigBannerFailed.
  return BigBanner::Requested;
}

Routine NativeAdTest::ReadyToNative() {
  log("ReadyToNative");
  co_await platform::realtimeSeconds(2);
  log("WaitForSeconds complete");
  // The panel may have stopped showing during the two seconds, so the flag is read again after the
  // wait.
  if (!*IsPanelShowing) co_return;
  if (HouseAdHooks::isFullScreenShowing(world())) {
    nativeShowing = true;
    // Remembers that this panel raised nativeShowing itself, so that showfbNative and onDisable
    // lower it only in that case.
    waitingBehindHouseAd_ = true;
    co_return;
  }
  log("showfbNative");
  showfbNative();
}

void NativeAdTest::startReadyToNative() { startRoutine(ReadyToNative(), "ReadyToNative"); }

void NativeAdTest::admobBigBannerFailed(platform::Component& host) {
  NativeAdTest* panel = *native_ins;
  if (!panel) return;
  // Recorded before anything else, so that a native failure later on goes to the GIF and does not
  // request the banner a second time.
  panel->admobFail = true;
  if (panel->fbFail) {
    panel->showGif();
    return;
  }
  // The routine runs on the panel, not on the adapter's object: it ends with the panel instead of
  // reaching into it after the panel's scene has gone.
  (void)host;
  // A disabled panel starts nothing here; onEnable makes a fresh request when it is shown again.
  if (panel->isActiveAndEnabled()) panel->startReadyToNative();
}

// ---- the request ----

void NativeAdTest::readClickRate() {
  const std::string& tag = gameObject().tag();
  const ConfigText* setting = tag == "Loading"  ? &*ZorvikAds::FBClickFillAdjustLoading
                              : tag == "Splash" ? &*ZorvikAds::FBClickFillAdjustSplash
                              : tag == "Panal"  ? &*ZorvikAds::FBClickFillAdjustPanal
                                                : nullptr;
  // With any other tag the rate keeps its present value.
  if (!setting) return;
  if (std::optional<int> rate = parseClickRate(setting->str())) {
    temp_clickrate = *rate;
  } else if (setting->isSet()) {
    // A rate that is no number leaves the call-to-action as it was.
    log("native panel " + gameObject().path() + ": click rate \"" + setting->str() + "\" of tag \"" + tag +
        "\" is not a number; using 0");
    temp_clickrate = 0;
  } else {
    temp_clickrate = 0;
  }
}

void NativeAdTest::showfbNative() {
  // The wait behind the house ad, if any, is over.
  if (waitingBehindHouseAd_) nativeShowing = false;
  waitingBehindHouseAd_ = false;
  AdsManagerMainMenu::IsBigBannerShowing = false;
  readClickRate();
  log(" +++++++++++++++++++  temp_clickrate " + std::to_string(temp_clickrate));
  const int r = ConfigContext::random().pick(11);
  // With a rate of 30, a draw of 3 gives 30 and turns the switch on, while 4 gives 40 and turns it
  // off. A rate of 0 skips the draw's effect and leaves the switch as configured.
  if (temp_clickrate > 0) ZorvikAds::FBClickFill = 10 * r <= temp_clickrate;
  if (isCurrentSlot(Adplace)) is_curr_panel = true;
  if (*ZorvikAds::FBBtnInteractableFill && is_curr_panel) {
    holdButtons();
    // The upper limit for the hold. A loaded ad releases the buttons sooner through
    // event_sucessnativeAD, and a final failure releases them at once.
    startRoutine(releaseButtonsAfter(kHoldSeconds), "releaseButtons");
  }
  off_childgameobject();

  const bool* fill = fillSwitchOf(nativetype);
  switch (nativetype) {
    case Kind::Simple:
    case Kind::FullScreen:
      // Both flags up select the last id when repeating is on, and leave no retry after a failure.
      check1 = check2 = true;
      LoadAd();
      return;
    case Kind::Splashloading:
      // This kind does not load a native ad: switched on it goes straight to the GIF, switched off
      // it takes the failure path.
      if (!*fill) return failurePath();
      if (onSplashScene() && Adplace == Slot::SplashRight) extendBootTimer(5);
      showGif();
      return;
    case Kind::Panel:
      if (!*fill) return showGif();
      check1 = check2 = false;
      LoadAd();
      return;
    default:
      if (!*fill) return failurePath();
      // Lowering both flags puts the ladder back on the custom id, so a request has up to three
      // tries when repeating is on.
      check1 = check2 = false;
      LoadAd();
      return;
  }
}

void NativeAdTest::failurePath() {
  // Marks the ladder as used up first, so that the failure handler skips its retries and moves on
  // to the banner or the GIF.
  check1 = check2 = true;
  event_failnativeAD("GAMEOBjEctFAlse");
}

void NativeAdTest::LoadAd() {
  NativeIds ids = idsOf(nativetype);
  // Without repeating, the custom id is used whatever the flags say. With it, the flags select the
  // id: none up gives custom, check1 alone gives middle, both give last.
  const ConfigText* chosen = !*ZorvikAds::FbNativeRepeat ? ids.custom
                             : !check1                   ? ids.custom
                             : !check2                   ? ids.middle
                                                         : ids.last;
  // The full-screen panel keeps its previous id for the first two steps.
  if (chosen) nativeID = chosen->str();
  log("FBID +++++++++++++++++++  nativeID " + nativeID);
  if (nativeID.empty()) {
    // Nothing to ask for: the next id of the ladder, the big banner or the GIF take over.
    log("native panel " + gameObject().path() + ": the configuration has no native ad id for this step");
    // This may call LoadAd again from inside LoadAd. It ends because each retry raises one more
    // flag, so at most two follow.
    event_failnativeAD("no native ad id");
    return;
  }
  auto* services = world().findSystem<platform::Services>();
  if (!services) services = &world().system<platform::Services>();
  // The previous ad object, if any, goes with its replacement.
  nativeAd = services->audienceNetwork().createNativeAd(nativeID);
  nativeAd->registerOwner(gameObject().path());
  // Handlers go in before loadAd, so that an immediate answer is not lost.
  nativeAd->onLoaded = [this] { onNativeAdLoaded(); };
  nativeAd->onFailed = [this](const std::string& error) {
    log("Native ad failed to load with error: " + error);
    event_failnativeAD(error);
  };
  nativeAd->loadAd();
}

void NativeAdTest::onNativeAdLoaded() {
  if (!nativeAd) return;
  const std::string media = mediaView ? mediaView->path() : std::string();
  const std::string icon = iconImage ? iconImage->path() : std::string();
  // FBClickFill decides whether the call-to-action button is registered with the ad; the media
  // view and the icon are registered either way.
  if (*ZorvikAds::FBClickFill) {
    nativeAd->registerForInteraction(media, callToActionButton ? callToActionButton->gameObject().path() : "", icon);
  } else {
    log("---    ELSE RegisterGameObjectsForInteraction.");
    nativeAd->registerForInteraction(media, icon);
  }
  NativeLoaded = true;
  log("---Images loaded.");
  // Reset for each loaded ad, so that coverDelay counts its full wait again.
  count_coverdelaytime = 0;
  if (onSplashScene() && Adplace == Slot::SplashLeft) extendBootTimer(8);

  // The card is switched on before its texts are filled in. Each element is optional, and a
  // missing one is skipped.
  on_childgameobject();
  if (adChoices) nativeAd->setAdChoicesElement(adChoices->path());
  if (advertiserName) advertiserName->text = nativeAd->advertiserName();
  if (socialContext) socialContext->text = nativeAd->socialContext();
  if (body) body->text = nativeAd->body();
  if (sponsored) sponsored->text = nativeAd->sponsoredLabel();
  if (callToActionButton)
    if (auto* label = callToActionButton->gameObject().getComponentInChildren<platform::Text>(true))
      label->text = nativeAd->callToAction();
  startRoutine(coverDelay(), "coverDelay");
}

Routine NativeAdTest::coverDelay() {
  const bool delay = (Adplace == Slot::SplashLeft && *ZorvikAds::FBDelayFill) ||
                     (is_curr_panel && *ZorvikAds::FBDelayPanelFill) ||
                     (Adplace == Slot::LoadingLeft && *ZorvikAds::FBDelayLoadingFill);
  // Twelve steps of 0.3 seconds make a wait of about 3.6 seconds; without a delay the success step
  // follows at once.
  while (delay && count_coverdelaytime < 12) {
    ++count_coverdelaytime;
    co_await platform::realtimeSeconds(0.3);
  }
  event_sucessnativeAD();
}

void NativeAdTest::event_sucessnativeAD() {
  if (onSplashScene() && Adplace == Slot::SplashLeft) {
    extendBootTimer(8);
  } else {
    // Away from the left splash slot, the loaded native ad replaces the ordinary banner, which is
    // hidden here.
    AdsMainManagerController::is_nativebanercheck = true;
    AdsMainManagerController::hide_Banner(world());
  }
  on_childgameobject();
  // Gives the ad a short time on screen before the buttons work: 4 seconds with the panel delay
  // on, otherwise 2.
  if (is_curr_panel) startRoutine(releaseButtonsAfter(*ZorvikAds::FBDelayPanelFill ? 4 : 2), "releaseButtons");
}

void NativeAdTest::event_failnativeAD(std::string error) {
  log("event_failnativeAD");
  if (*ZorvikAds::FbNativeRepeat) {
    if (!check1) {
      // Raised before LoadAd, which reads the flags to select the next id.
      check1 = true;
      LoadAd();
      return;
    }
    if (!check2) {
      check2 = true;
      LoadAd();
      return;
    }
  }
  // Whatever held the buttons back lets them go now.
  releaseButtons();
  off_childgameobject();
  // Recorded before the banner is requested, so that the banner's own failure finds it and shows
  // the GIF.
  fbFail = true;
  // The banner has already failed for this panel, so it is not asked for again.
  if (admobFail) {
    log("admobFail");
    showGif();
    return;
  }
  log("admobFail flag false");
  // If the banner was requested the panel waits for its result; if it is off, no failure report
  // would come, so the GIF is shown now.
  if (requestBigBanner(true) == BigBanner::Off) showGif();
}

void NativeAdTest::showGif() {
  AdsManagerMainMenu::IsBigBannerShowing = false;
  AdsMainManagerController::is_nativebanercheck = false;
  if (platform::GameObject* gif = gameObject().find(kGifChild)) {
    log("**** showGif ***");
    gif->setActive(true);
  } else {
    log("native panel " + gameObject().path() + ": no \"GifSplash\" child; the panel stays empty");
  }
  log("**** showGif END ***");
}

// ---- buttons held back ----

void NativeAdTest::holdButtons() {
  for (Button* b : world().findObjectsOfType<Button>()) {
    if (!b->interactable) continue;  // a locked or disabled button is not ours to release
    b->interactable = false;
    // Only buttons disabled here are listed, so releasing them cannot unlock one that was already
    // locked.
    btn_Array.emplace_back(*b);
  }
}

void NativeAdTest::releaseButtons() {
  for (auto& b : btn_Array)
    if (b) b->interactable = true;
  // Emptying the list makes a second release harmless, which matters because the timers, a failure
  // and onDisable may all call this.
  btn_Array.clear();
}

Routine NativeAdTest::releaseButtonsAfter(double seconds) {
  co_await platform::realtimeSeconds(seconds);
  releaseButtons();
}

// ---- the card ----

void NativeAdTest::setCardShown(bool shown) {
  if (adChoices) adChoices->setActive(shown);
  // The array holds pointers to the references, so one loop covers all four texts, including any
  // left unset.
  for (auto* t : {&socialContext, &advertiserName, &body, &sponsored})
    if (*t) (*t)->gameObject().setActive(shown);
  if (callToActionButton) callToActionButton->gameObject().setActive(shown);
  if (auto* background = getComponent<platform::Image>()) {
    const int alpha = Adplace == Slot::FullScreen ? 250 : 150;
    // Hiding makes the background fully transparent but leaves the panel object active, so its
    // routines keep running.
    background->color = shown ? platform::Color::fromBytes(50, 50, 50, alpha) : platform::Color{0, 0, 0, 0};
  }
}

void NativeAdTest::off_childgameobject() { setCardShown(false); }
void NativeAdTest::on_childgameobject() { setCardShown(true); }

void NativeAdTest::off_actionbt_interactable() {
  if (callToActionButton) callToActionButton->interactable = false;
}

void NativeAdTest::on_actionbt_interactable() {
  if (callToActionButton) callToActionButton->interactable = true;
}

Routine NativeAdTest::CallActionBtRoutine(float sec) {
  co_await platform::realtimeSeconds(sec);
  on_actionbt_interactable();
}

Routine NativeAdTest::CallManageRoutine(float sec) {
  co_await platform::realtimeSeconds(sec);
  checkanim = true;
  if (animadchoice) animadchoice->setTrigger("end");
}

void NativeAdTest::openAdchoicelink() {
  // The link is read from the ad, so a missing or disposed ad opens nothing.
  if (!nativeAd || !nativeAd->isValid()) return;
  world().system<platform::Services>().urlOpener().openUrl(nativeAd->adChoicesLinkUrl());
}

void NativeAdTest::on_smartbanner() { AdsManagerMainMenu::request_smart_banner(world()); }

void NativeAdTest::NextScene() { world().sceneManager().loadScene("RewardedVideoAdScene"); }

// ---- the boot loader's timer ----

void NativeAdTest::extendBootTimer(float seconds) {
  platform::GameObject* camera = world().findWithTag("MainCamera");
  platform::Component* boot = camera ? camera->getComponent("Zorviklocal") : nullptr;
  // The boot component is reached by its registered name, and a missing camera, component or
  // operation ends in the same log line.
  if (!boot || !world().callOperation(*boot, "setnextscentimer", {seconds})) {
    world().log().error("main camera or zorvikal not found");
  }
}

// ---- the end ----

void NativeAdTest::onDisable() {
  IsPanelShowing = false;
  // Stopped before the ad is disposed below, so that no routine of this panel goes on working with
  // it.
  stopAllRoutines();
  // The routines that would have let the buttons go are stopped with it.
  releaseButtons();
  if (waitingBehindHouseAd_) nativeShowing = false;
  waitingBehindHouseAd_ = false;
  AdsMainManagerController::is_nativebanercheck = false;
  reload = true;
  if (platform::GameObject* gif = gameObject().find(kGifChild)) gif->setActive(false);
  // The validity test keeps an already disposed ad from being disposed again.
  if (nativeAd && nativeAd->isValid()) nativeAd->dispose();
}

void NativeAdTest::onDestroy() {
  // Another panel may have registered itself since; its entry must survive the end of this one.
  if (*native_ins == this) native_ins = nullptr;
}

}  // namespace MxtAdSdk

using MxtAdSdk::NativeAdTest;
// The names are plain strings, separate from the C++ identifiers, so renaming a member does not
// change the name that lookups use.
REGISTER_COMPONENT(NativeAdTest, platform::Component) {
  t.field("nativetype", &NativeAdTest::nativetype)
      .field("Adplace", &NativeAdTest::Adplace)
      .field("socialContext", &NativeAdTest::socialContext)
      .field("advertiserName", &NativeAdTest::advertiserName)
      .field("body", &NativeAdTest::body)
      .field("sponsored", &NativeAdTest::sponsored)
      .field("mediaView", &NativeAdTest::mediaView)
      .field("iconImage", &NativeAdTest::iconImage)
      .field("callToActionButton", &NativeAdTest::callToActionButton)
      .field("adChoices", &NativeAdTest::adChoices)
      .field("animadchoice", &NativeAdTest::animadchoice)
      .field("iconimagebt", &NativeAdTest::iconimagebt)
      .field("coverimagebt", &NativeAdTest::coverimagebt)
      .field("Newbtn_Array", &NativeAdTest::Newbtn_Array)
      .field("nativeID", &NativeAdTest::nativeID)
      .field("check1", &NativeAdTest::check1)
      .field("check2", &NativeAdTest::check2)
      .field("admobFail", &NativeAdTest::admobFail)
      .field("fbFail", &NativeAdTest::fbFail)
      .field("is_curr_panel", &NativeAdTest::is_curr_panel)
      .field("temp_clickrate", &NativeAdTest::temp_clickrate)
      .field("count_coverdelaytime", &NativeAdTest::count_coverdelaytime)
      .field("checkanim", &NativeAdTest::checkanim)
      .field("reload", &NativeAdTest::reload)
      .operation("showfbNative", &NativeAdTest::showfbNative)
      .operation("LoadAd", &NativeAdTest::LoadAd)
      .operation("showGif", &NativeAdTest::showGif)
      .operation("off_actionbt_interactable", &NativeAdTest::off_actionbt_interactable)
      .operation("on_actionbt_interactable", &NativeAdTest::on_actionbt_interactable)
      .operation("openAdchoicelink", &NativeAdTest::openAdchoicelink)
      .operation("on_smartbanner", &NativeAdTest::on_smartbanner)
      .operation("NextScene", &NativeAdTest::NextScene)
      .operation("off_childgameobject", &NativeAdTest::off_childgameobject)
      .operation("on_childgameobject", &NativeAdTest::on_childgameobject)
      .routine("ReadyToNative", &NativeAdTest::ReadyToNative)
      .routine("CallActionBtRoutine", &NativeAdTest::CallActionBtRoutine)
      .routine("CallManageRoutine", &NativeAdTest::CallManageRoutine);
}
