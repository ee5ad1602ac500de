#pragma once
// A door with the clips "open" and "close": anything entering the trigger opens it, anything
// leaving closes it. `animation` is the same door under the name some scenes use.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class Animated_Door : public platform::Component {
 public:
  platform::Ref<platform::GameObject> open_door;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;

 protected:
  virtual platform::GameObject* door() const { return open_door.get(); }
};

class animation : public Animated_Door {
 public:
  platform::Ref<platform::GameObject> thedoor;

 protected:
  platform::GameObject* door() const override { return thedoor.get(); }
};

}  // namespace game
