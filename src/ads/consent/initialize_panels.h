#pragma once
// The privacy and the withdrawal page of the main menu's privacy panel, shown from the packed
// pictures "PrivacyPanel.jpg" and "WithDrawpanel.jpg". The privacy page appears once its
// picture is in; the withdrawal page waits for its button.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace MxtAdSdk {

class InitializePanels : public platform::Component {
 public:
  platform::Ref<platform::GameObject> PrivacyPanel, WithdrawPanel;
  std::string imagePath1, imagePath2;

  void awake() override;

 private:
  platform::Routine loadPages();
};

}  // namespace MxtAdSdk
