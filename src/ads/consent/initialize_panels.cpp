/*
 * Works out the addresses of two packed pictures on awake, then loads them one after the other in
 * a routine, so the second load begins only when the first has ended.
 */
#include "ads/consent/initialize_panels.h"

#include "ads/config/packed_files.h"
#include "ads/config/panel_steps.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace MxtAdSdk {

void InitializePanels::awake() {
  imagePath1 = PackedFiles::pictureUrl(world(), "PrivacyPanel.jpg");
  imagePath2 = PackedFiles::pictureUrl(world(), "WithDrawpanel.jpg");
  startRoutine(loadPages(), "loadPages");
}

platform::Routine InitializePanels::loadPages() {
  bool shown = false;
  world().log().info(imagePath1);
  co_await showPackedPicture(world(), imagePath1, imageOf(PrivacyPanel), shown);
  // If the first picture could not be shown, its page stays closed, yet the routine goes on to the
  // second picture.
  if (shown) showPanel(PrivacyPanel, true);
  world().log().info(imagePath2);
  co_await showPackedPicture(world(), imagePath2, imageOf(WithdrawPanel), shown);
}

}  // namespace MxtAdSdk

using MxtAdSdk::InitializePanels;
REGISTER_COMPONENT(InitializePanels, platform::Component) {
  t.field("PrivacyPanel", &InitializePanels::PrivacyPanel)
      .field("WithdrawPanel", &InitializePanels::WithdrawPanel)
      .field("imagePath1", &InitializePanels::imagePath1)
      .field("imagePath2", &InitializePanels::imagePath2);
}
