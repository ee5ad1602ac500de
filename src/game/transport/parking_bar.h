#pragma once
// The on-screen bar of a parking destination: it grows by 0.005 per physics step while the
// vehicle stays inside and is full after 200 steps. Steps are counted, so the bar is full on
// exactly the 200th step whatever the rounding of the fill.
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace game {

class ParkingBar {
 public:
  static constexpr int kFullSteps = 200;
  static constexpr float kStep = 0.005f;

  platform::Ref<platform::GameObject>* background = nullptr;
  platform::Ref<platform::GameObject>* foreground = nullptr;

  void show(bool shown) const;
  // Empties the bar.
  void reset();
  // One physics step inside; true once the bar is full.
  bool grow();
  float fill() const { return static_cast<float>(steps_) * kStep; }

 private:
  void apply() const;
  int steps_ = 0;
};

}  // namespace game
