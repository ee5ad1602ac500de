/*
 * Reads one packed text and copies it into the listed text elements, keeping the text and a
 * request flag for the whole run so that later panels need no second read. start picks between
 * reading, copying and doing nothing from the scene's build index and that flag. The two button
 * handlers are separate from this and only drive the banners.
 */
#include "ads/consent/privacy_policy_ui_text.h"

#include "ads/config/packed_files.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace MxtAdSdk {

namespace {
constexpr int kConsentSceneIndex = 0;
}

void Privacy_PolicyUIText::start() {
  platform::Scene* scene = gameObject().scene();
  if (scene && scene->buildIndex() == kConsentSceneIndex) {
    // The consent screen of a player who consented before is about to be left.
    if (*check || world().prefs().getInt("ConsentAd") != 0) return;
    // Set before the read begins, so another instance that starts while it is running does not
    // read the file again.
    check = true;
    startRoutine(loadText(), "loadText");
    return;
  }
  if (*check) {
    showResult();
    return;
  }
  check = true;
  startRoutine(loadText(), "loadText");
}

platform::Routine Privacy_PolicyUIText::loadText() {
  filePath = PackedFiles::pictureUrl(world(), "UserContent.txt");
  std::string text, error;
  bool ok = false;
  co_await readPackedText(world(), filePath, text, error, ok);
  if (!ok) {
    world().log().info("filenotfound");
    co_return;
  }
  result = std::move(text);
  showResult();
}

void Privacy_PolicyUIText::showResult() {
  // References that no longer resolve to a text element are skipped.
  for (auto& element : privacyUI)
    if (platform::Text* t = element.get()) t->text = *result;
}

void Privacy_PolicyUIText::OnPrivacyClick() {
  world().log().info("cliked");
  AdsMainManagerController::hide_Banner(world());
  AdsMainManagerController::hide_Banner(world());
}

void Privacy_PolicyUIText::PrivacyEnd() {
  world().log().info("PrivacyEnd");
  AdsMainManagerController::Load_Banner_Ad(world());
}

}  // namespace MxtAdSdk

using MxtAdSdk::Privacy_PolicyUIText;
REGISTER_COMPONENT(Privacy_PolicyUIText, platform::Component) {
  t.field("privacyUI", &Privacy_PolicyUIText::privacyUI)
      .field("filePath", &Privacy_PolicyUIText::filePath)
      .operation("OnPrivacyClick", &Privacy_PolicyUIText::OnPrivacyClick)
      .operation("PrivacyEnd", &Privacy_PolicyUIText::PrivacyEnd);
}
