#pragma once
// The privacy text and the account splash of the loading scene: the boot loader asks for them
// when the account document is fetched. The text is decrypted from the packed "UserContent.txt"
// into `privacy_Content`; the splash "UserSplash.jpg" is shown on `G_loadingsplash`.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/run_static.h"

namespace MxtAdSdk {

class PrivacyTextGetter : public platform::Component {
 public:
  platform::Ref<platform::GameObject> G_loadingsplash;

  static inline platform::RunStatic<std::string> privacy_Content{std::string()};

  void onloadprivacycontent();

 private:
  platform::Routine loadContent();
};

}  // namespace MxtAdSdk
