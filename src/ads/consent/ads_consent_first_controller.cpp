/*
 * Loads two packed pictures into the not-ticked and the ticked panel, swaps those panels as the
 * player ticks or unticks, and stores the answer in a preference. start handles the skip to the
 * loading scene and then starts the picture routine, which waits for each picture in turn while
 * the buttons stay independent of it. Ticking alone stores nothing; the answer is written by the
 * confirming and withdrawing handlers, of which only On_consentokbutton leaves the scene.
 */
#include "ads/consent/ads_consent_first_controller.h"

#include "ads/config/packed_files.h"
#include "ads/config/panel_steps.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/analytics/analytics_event.h"
#include "platform/ui/image.h"

namespace MxtAdSdk {

namespace {
constexpr int kLoadingSceneIndex = 1;
}  // namespace

void AdsConsentFirstController::start() {
  // The counter belongs to the run, not to the object, so a controller started later stays in its
  // scene even with consent stored. With "ConsentAd" at 1, the first start sees 0, sets 1 and
  // loads scene 1; the next start sees 1 and only loads its pictures.
  if (*firstcount == 0) {
    firstcount = 1;
    if (world().prefs().getInt("ConsentAd") != 0) world().sceneManager().loadScene(kLoadingSceneIndex);
  }
  startRoutine(loadPanels(), "loadPanels");
}

platform::Routine AdsConsentFirstController::loadPanels() {
  imagePath1 = PackedFiles::pictureUrl(world(), "ConsentS1.jpg");
  imagePath2 = PackedFiles::pictureUrl(world(), "ConsentS2.jpg");
  bool shown = false;
  co_await showPackedPicture(world(), imagePath1, imageOf(consentad_untickpanel), shown);
  // The preference is read after the wait, so an answer stored while the picture was loading keeps
  // this panel closed.
  if (shown && world().prefs().getInt("ConsentAd") == 0) showPanel(consentad_untickpanel, true);
  // The ticked picture is only made ready; its panel waits for On_tickbutton.
  co_await showPackedPicture(world(), imagePath2, imageOf(consenttad_tickpanel), shown);
}

void AdsConsentFirstController::On_tickbutton() {
  clickSound(buttonSound);
  showPanel(consenttad_tickpanel, true);
  showPanel(consentad_untickpanel, false);
}

void AdsConsentFirstController::On_Untickbutton() {
  clickSound(buttonSound);
  showPanel(consentad_untickpanel, true);
  showPanel(consenttad_tickpanel, false);
}

void AdsConsentFirstController::storeConsent(int value) {
  world().prefs().setInt("ConsentAd", value);
  world().prefs().save();
}

void AdsConsentFirstController::On_consentokbutton() {
  clickSound(buttonSound);
  storeConsent(1);
  world().sceneManager().loadScene(kLoadingSceneIndex);
}

void AdsConsentFirstController::On_consentokMainbutton() {
  clickSound(buttonSound);
  storeConsent(1);
  platform::analyticsEvent(world(), "Main Menu Consent Check");
}

// Storing 0 brings back the state that start and loadPanels read as no consent, so the next run no
// longer skips the consent screen.
void AdsConsentFirstController::On_withdraw() {
  clickSound(buttonSound);
  storeConsent(0);
  platform::analyticsEvent(world(), "Main Menu Consent UnCheck");
}

}  // namespace MxtAdSdk

using MxtAdSdk::AdsConsentFirstController;
REGISTER_COMPONENT(AdsConsentFirstController, platform::Component) {
  t.field("consentad_untickpanel", &AdsConsentFirstController::consentad_untickpanel)
      .field("consenttad_tickpanel", &AdsConsentFirstController::consenttad_tickpanel)
      .field("buttonSound", &AdsConsentFirstController::buttonSound)
      .field("imagePath1", &AdsConsentFirstController::imagePath1)
      .field("imagePath2", &AdsConsentFirstController::imagePath2)
      .operation("On_tickbutton", &AdsConsentFirstController::On_tickbutton)
      .operation("On_Untickbutton", &AdsConsentFirstController::On_Untickbutton)
      .operation("On_consentokbutton", &AdsConsentFirstController::On_consentokbutton)
      .operation("On_consentokMainbutton", &AdsConsentFirstController::On_consentokMainbutton)
      .operation("On_withdraw", &AdsConsentFirstController::On_withdraw);
}
