#pragma once
// What the small banner companions of the menu and gameplay scenes share: on start they set the
// time scale back to 1 and listen to the mediation controller's cross-button event until they
// are disabled.
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace game {

class AdBannerCompanion : public platform::Component {
 public:
  void start() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  // The companion's own start-up steps, after the common ones.
  virtual void onCompanionStart() = 0;
  // The player closed a full-screen or animated house ad: the banner is asked for again unless a
  // native ad panel is on screen.
  virtual void onCrossButton();

 private:
  void unsubscribe();
  platform::Signal<>::Id subscription_ = 0;
};

}  // namespace game
