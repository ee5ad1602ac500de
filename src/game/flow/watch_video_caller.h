#pragma once
// The watch-video button: asks for a rewarded video and adds 100 to its running total for each
// video watched to the end, writing the total to "TotalEarning".
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace game {

class WatchVideoCaller : public platform::Component {
 public:
  int rewardamount = 0;

  void showvideo();
  void onDestroy() override;

 private:
  void videoWatched();
  platform::Signal<>::Id subscription_ = 0;
};

}  // namespace game
