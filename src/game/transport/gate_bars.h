#pragma once
// The lift gates as the player sees them: each gate object of `gates` is a barrier that the
// car-loading sequence shows and hides; the bar beside it at the same place in `bars` swings down
// (its clip "close") when the gate is shown and up (its clip "open") when it is hidden. At the
// start each bar takes the pose of its gate at once.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class GateBars : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> gates, bars;

  void start() override;
  void update() override;

 private:
  void follow(bool snap);
  std::vector<char> shown_;  // each gate's state when its bar was last moved
};

}  // namespace game
