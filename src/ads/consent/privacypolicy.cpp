/*
 * Switches three objects between two states: closed, with only the opening button visible, and
 * open, with the view and its cross button visible instead. Each handler sets all three outright
 * rather than toggling them, so a repeated press leaves the same objects visible.
 */
#include "ads/consent/privacypolicy.h"

#include "ads/config/panel_steps.h"
#include "platform/core/type_registry.h"

namespace MxtAdSdk {

void privacypolicy::OnPrivacyButtonClicked() {
  clickSound(buttonSound);
  showPanel(scrollview, true);
  showPanel(crossbt, true);
  showPanel(privacyButton, false);
}

void privacypolicy::OnExitButtonClicked() {
  clickSound(buttonSound);
  showPanel(scrollview, false);
  showPanel(crossbt, false);
  showPanel(privacyButton, true);
}

}  // namespace MxtAdSdk

using MxtAdSdk::privacypolicy;
REGISTER_COMPONENT(privacypolicy, platform::Component) {
  t.field("scrollview", &privacypolicy::scrollview)
      .field("crossbt", &privacypolicy::crossbt)
      .field("privacyButton", &privacypolicy::privacyButton)
      .field("buttonSound", &privacypolicy::buttonSound)
      .operation("OnPrivacyButtonClicked", &privacypolicy::OnPrivacyButtonClicked)
      .operation("OnExitButtonClicked", &privacypolicy::OnExitButtonClicked);
}
