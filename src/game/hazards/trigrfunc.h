#pragma once
// A trace trigger: says when it comes up and when anything enters.
#include "platform/core/component.h"

namespace game {

class trigrfunc : public platform::Component {
 public:
  void awake() override;
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
