#pragma once
// The main menu's rate panel: rate now opens the store page, later makes the panel eligible
// again; both close the panel and lead on to the daily reward when it is enabled.
#include "platform/core/component.h"

namespace game {

class RateMe : public platform::Component {
 public:
  void RateNow();
  void RateLater();

 private:
  void closePanel();
};

}  // namespace game
