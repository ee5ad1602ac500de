#pragma once
// The start-up pop-up of the loading scene: a native system dialog that advertises one of the
// maker's games (OK opens its store page), and the launcher of the full-screen house ad or the
// StartApp start-up ad that follows it.
#include "platform/core/component.h"
#include "platform/core/run_static.h"
#include "platform/core/signal.h"

namespace MxtAdSdk {

class PopupView : public platform::Component {
 public:
  static inline platform::RunStatic<PopupView*> PopupView_ins{nullptr};

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void OnDialogPopUp();
  void OnDialogPopupComplete(int state);
  void cross();
  void crossShow();
  void FullScreenAd();
  void HomeAd();
  void OnImageClick();
  void OnCrossClick();

  // The store's web page for an app: the run setting "storeWebHost" (default
  // "https://play.google.com") + "/store/apps/details?id=" + the package id.
  static std::string storePage(platform::World& world, const std::string& packageId);

 private:
  void unsubscribe();
  platform::Signal<int>::Id subscription_ = 0;
};

}  // namespace MxtAdSdk
