#pragma once
// An alarm that sounds when something tagged "alarm" touches it.
#include "platform/core/component.h"

namespace game {

class alarm_script : public platform::Component {
 public:
  void onCollisionEnter(platform::Collision& collision) override;
};

}  // namespace game
