#pragma once
// The truck's loading area: each walking prisoner that arrives is replaced by a seated dummy.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class Sitdown : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef P1, P2, P3, P4, P5, P6;
  ObjectRef Dummy1, Dummy2, Dummy3, Dummy4, Dummy5, Dummy6;
  void awake() override;
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
