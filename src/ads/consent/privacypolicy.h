#pragma once
// Opens and closes a scrolling text or page over a screen: the button that opened it hides while
// it is up, the cross button closes it.
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace MxtAdSdk {

class privacypolicy : public platform::Component {
 public:
  platform::Ref<platform::GameObject> scrollview, crossbt, privacyButton;
  platform::Ref<platform::AudioSource> buttonSound;

  void OnPrivacyButtonClicked();
  void OnExitButtonClicked();
};

}  // namespace MxtAdSdk
