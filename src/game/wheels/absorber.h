#pragma once
// A suspension follower: a visual part that follows the two bodies its suspension joint joins.
// A wheel under a follower subscribes to its OnUpdade instead of the vehicle's.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace platform {
class Rigidbody;
}

namespace game {

class Absorber : public platform::Component {
 public:
  platform::Signal<> OnUpdade;
  platform::Ref<platform::Rigidbody> body;
  platform::Ref<platform::Rigidbody> connectedBody;

  void CallUpdate() { OnUpdade.raise(); }
  platform::Signal<>::Id addOnUpdate(platform::Signal<>::Handler h) { return OnUpdade.add(std::move(h)); }
  void removeOnUpdate(platform::Signal<>::Id id) { OnUpdade.remove(id); }

  void lateUpdate() override;

 protected:
  // Moves the follower after every frame; the callbacks run afterwards.
  virtual void follow() {}
  // The vehicle's root object: the nearest object above carrying a Vehicle.
  platform::GameObject* findRoot() const;
};

}  // namespace game
