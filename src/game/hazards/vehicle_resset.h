#pragma once
// The vehicle watchdog: every 3 s it samples how upright the vehicle stands. An upright vehicle's
// pose is kept as the checkpoint; an overturned one that is still overturned 2 s later is put
// back 2 units above the checkpoint, and the riders are put back on.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {
class Collider;
}

namespace game {

class CrashChecker;

class VehicleResset : public platform::Component {
 public:
  std::vector<platform::Ref<CrashChecker>> crashCheckers;
  platform::Vector3 checkPosition{};
  platform::Quaternion checkRotation{};

  platform::Routine StartCheck();
  platform::Routine Check();
  void Resset();
  void TriggerColliders(bool isOn);

  void awake() override;
  void onEnable() override;

 private:
  std::vector<platform::Ref<platform::Collider>> switchedOff_;
};

}  // namespace game
