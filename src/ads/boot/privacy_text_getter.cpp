/*
 * Loads two packed items in one routine, first the text and then the splash, and keeps the text in
 * a static that outlives the call.
 */
#include "ads/boot/privacy_text_getter.h"

#include "ads/config/packed_files.h"
#include "ads/config/panel_steps.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace MxtAdSdk {

void PrivacyTextGetter::onloadprivacycontent() { startRoutine(loadContent(), "loadContent"); }

platform::Routine PrivacyTextGetter::loadContent() {
  std::string text, error;
  bool ok = false;
  co_await readPackedText(world(), PackedFiles::documentPath(world(), "UserContent.txt"), text, error, ok);
  // On failure the earlier text stays as it was and the splash is still tried.
  if (ok) privacy_Content = std::move(text);
  else world().log().info("filenotfound");
  platform::Ref<platform::Image> image = imageOf(G_loadingsplash);
  if (!image) co_return;
  bool shown = false;
  co_await showPackedPicture(world(), PackedFiles::pictureUrl(world(), "UserSplash.jpg"), image, shown);
  // The panel appears only after its picture has loaded, so an empty splash is not shown.
  if (shown) showPanel(G_loadingsplash, true);
}

}  // namespace MxtAdSdk

using MxtAdSdk::PrivacyTextGetter;
REGISTER_COMPONENT(PrivacyTextGetter, platform::Component) {
  t.field("G_loadingsplash", &PrivacyTextGetter::G_loadingsplash)
      .operation("onloadprivacycontent", &PrivacyTextGetter::onloadprivacycontent);
}
