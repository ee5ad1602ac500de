/*
 * Shows the advertising dialog and, once it is answered, hides the pop-up panels and schedules
 * cross, which picks what comes next: the house ad scene, StartApp or the native panel. The answer
 * arrives through a subscription held only while the component is enabled. The world's time scale
 * is shared state here: the house ad paths leave it at 0, while the dialog's answer and the close
 * button put it back to 1. The boot loader is reached only through hooks, so a step whose hook is
 * unset is skipped.
 */
#include "ads/mediation/popup_view.h"

#include "ads/config/ad_ids.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/house_ad_hooks.h"
#include "ads/mediation/native_dialog.h"
#include "ads/mediation/startup_popup_hooks.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/analytics/analytics_event.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

namespace {
using Hooks = StartupPopupHooks;
}

std::string PopupView::storePage(platform::World& world, const std::string& packageId) {
  std::string host = "https://play.google.com";
  const auto& settings = world.settings();
  // A missing or non-string setting leaves the default host in place.
  if (auto it = settings.find("storeWebHost"); it != settings.end() && it->is_string()) host = it->get<std::string>();
  return host + "/store/apps/details?id=" + packageId;
}

void PopupView::start() {
  PopupView_ins = this;
  log("Native Start");
}

void PopupView::onEnable() {
  log("Native Enabled");
  // Dropping an earlier subscription first keeps a repeated enable from handling one answer twice.
  unsubscribe();
  subscription_ = world().system<platform::Services>().systemDialog().completed.add(
      [this](int state) { OnDialogPopupComplete(state); });
}

void PopupView::unsubscribe() {
  // Id 0 means not subscribed, so onDisable followed by onDestroy removes the handler only once.
  if (subscription_ == 0) return;
  if (auto* services = world().findSystem<platform::Services>())
    services->systemDialog().completed.remove(subscription_);
  subscription_ = 0;
}

void PopupView::onDisable() { unsubscribe(); }

void PopupView::onDestroy() {
  unsubscribe();
  // Another pop-up may have started since and taken the pointer; only its current holder may clear
  // it.
  if (*PopupView_ins == this) PopupView_ins = nullptr;
}

void PopupView::OnDialogPopUp() {
  // One flag selects both name and package, so the game named in the text is the one whose store
  // page OK opens.
  const bool local = *ZorvikAds::NativeLocalFlag;
  const std::string& name = local ? AdIDs::LocalNativeGameName->str() : AdIDs::NativeGameName->str();
  const std::string& package = local ? AdIDs::LocalNativeURL->str() : AdIDs::NativeURL->str();
  NativeDialog dialog(AdIDs::NativeTitle->str(), AdIDs::NativeBodyText->str() + " " + name, "Ok", "Cancel");
  dialog.SetUrlString(storePage(world(), package));
  dialog.init(world());
}

void PopupView::OnDialogPopupComplete(int state) {
  // Any state other than OK or Cancel leaves the panels, the time scale and the follow-up
  // untouched.
  if (state != platform::SystemDialog::kOk && state != platform::SystemDialog::kCancel) return;
  log(state == platform::SystemDialog::kOk ? "OK button pressed" : "Cancel button pressed");
  Hooks::run(&Hooks::hidePopupPanels, world());
  world().time().setTimeScale(1);
  invoke("cross", 1);
}

void PopupView::cross() {
  // The house ad needs both its flag and an available ad; if either is missing, control falls
  // through to StartApp or the native panel.
  if (*ZorvikAds::AD_FullScreenHomeFlag && HouseAdHooks::isFullScreenFirstAvailable(world())) {
    world().time().setTimeScale(1);
    Hooks::run(&Hooks::clearAdManagerCreated, world());
    // Marked before FullScreenAd requests the scene, so the mark is already set when the house ad
    // starts.
    Hooks::run(&Hooks::markHouseAdFromLoadingScene, world());
    FullScreenAd();
    world().time().setTimeScale(0);
    return;
  }
  world().time().setTimeScale(1);
  if (!*ZorvikAds::AD_DisableStartApp) {
    Hooks::run(&Hooks::showStartApp, world());
    return;
  }
  // This hook takes an extra string and so does not fit Hooks::run; it needs its own test for
  // being unset.
  if (auto& set = Hooks::installed().setShowstartAppFlag) set(world(), "no");
  Hooks::run(&Hooks::loadNativePanel, world());
}

void PopupView::crossShow() { invoke("cross", 2); }

void PopupView::FullScreenAd() {
  platform::analyticsEvent(world(), "ADShow fullscreen");
  // Additive loading keeps the current scene, and this component with it, loaded beneath the house
  // ad.
  world().sceneManager().loadScene(kHouseAdSceneIndex, platform::LoadMode::Additive);
}

void PopupView::HomeAd() {
  FullScreenAd();
  log(" homead true");
  world().time().setTimeScale(0);
}

void PopupView::OnImageClick() {
  world().system<platform::Services>().urlOpener().openUrl("market://details?id=" + AdIDs::NativeURL->str());
}

void PopupView::OnCrossClick() {
  // Closing the pop-up takes it off the screen, as the dialog's answer does.
  Hooks::run(&Hooks::hidePopupPanels, world());
  Hooks::run(&Hooks::setFourthCheck, world());
  world().time().setTimeScale(1);
}

}  // namespace MxtAdSdk

using MxtAdSdk::PopupView;
REGISTER_COMPONENT(PopupView, platform::Component) {
  t.operation("OnDialogPopUp", &PopupView::OnDialogPopUp)
      .operation("OnDialogPopupComplete", &PopupView::OnDialogPopupComplete)
      .operation("cross", &PopupView::cross)
      .operation("crossShow", &PopupView::crossShow)
      .operation("FullScreenAd", &PopupView::FullScreenAd)
      .operation("HomeAd", &PopupView::HomeAd)
      .operation("OnImageClick", &PopupView::OnImageClick)
      .operation("OnCrossClick", &PopupView::OnCrossClick);
}
