#pragma once
// The consent panel: on the consent screen (build index 0) of a first start, and on the main
// menu's privacy panel. It shows the packed pictures of the not-ticked and the ticked state and
// stores the player's answer in the preference "ConsentAd" (1 given, 0 not given or withdrawn).
// The first consent controller of a run skips the consent screen for a player who consented
// before.
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/run_static.h"

namespace MxtAdSdk {

class AdsConsentFirstController : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef consentad_untickpanel, consenttad_tickpanel;
  platform::Ref<platform::AudioSource> buttonSound;
  std::string imagePath1, imagePath2;

  // Set to 1 by the first consent controller of the run.
  static inline platform::RunStatic<int32_t> firstcount{0};

  void start() override;

  void On_tickbutton();
  void On_Untickbutton();
  void On_consentokbutton();
  void On_consentokMainbutton();
  void On_withdraw();

 private:
  platform::Routine loadPanels();
  // Stores the answer and saves the store at once: a run killed right after the button keeps it.
  void storeConsent(int value);
};

}  // namespace MxtAdSdk
