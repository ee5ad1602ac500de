#pragma once
// Draws the loading bar: the fill of the object's image follows its animator's current state
// (0 at the state's start, full at its end), whose speed the boot loader sets with "Barspeed".
#include "platform/core/component.h"

namespace MxtAdSdk {

class LoadingBarFill : public platform::Component {
 public:
  void lateUpdate() override;
};

}  // namespace MxtAdSdk
