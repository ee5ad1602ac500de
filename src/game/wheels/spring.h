#pragma once
// The visible coil of a suspension: once hung between two objects it sits between them each
// frame, pointing from the lower one to the upper one and stretched to their distance.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class Spring : public platform::Component {
 public:
  platform::Ref<platform::GameObject> upDetail;    // the coil's upper end piece
  platform::Ref<platform::GameObject> downDetail;  // the coil's lower end piece
  float restLength = 1;                            // the distance between the end pieces at scale 1

  void SetParent(platform::GameObject* upDetailParent, platform::GameObject* downDetailParent);
  void lateUpdate() override;

 private:
  bool hung_ = false;
};

}  // namespace game
