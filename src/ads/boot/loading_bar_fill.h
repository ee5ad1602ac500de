#pragma once
// Draws the loading bar: the fill of the object's image follows its animator's current state
// (0 at the state's start, full at its end), whose speed the boot loader sets with "Barspeed".
// When the fill first reaches `eventAt` (a fraction of the bar) it raises `onReached` once per
// visit of the scene: the loading scene binds the boot loader's second splash to it.
#include "platform/core/component.h"
#include "platform/core/event_binding.h"

namespace MxtAdSdk {

class LoadingBarFill : public platform::Component {
 public:
  float eventAt = 1;
  platform::BoundEvent onReached;

  void lateUpdate() override;

 private:
  bool reached_ = false;
};

}  // namespace MxtAdSdk
