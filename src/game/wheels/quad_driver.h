#pragma once
// The quad's rider: the rider base plus riding assists each physics step: full back brake while
// sliding sideways or rolling backward, and at speed a nose-down torque on the front brake
// (stoppie), a nose-up torque on the boost (wheelie) and a push back when the nose is far up or
// down.
#include "game/wheels/driver.h"
#include "game/wheels/vehicles_input_type.h"
#include "platform/core/signal.h"

namespace game {

class QuadDriver : public Driver {
 public:
  float forceAccelerateFactor = 10;
  float frontBrakeFactor = 8;
  VehiclesInputType inputType = VehiclesInputType::Gas;
  float stoppieFactor = 0;
  float wheelieFactor = 0;
  float driftFactor = 0;  // not used by the quad

  QuadDriver() {
    deltaAngleOfRoll = 5;
    angleOfRollDirection = 1;
  }

  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;

 private:
  platform::Ref<VehicleUserController> subscribed_;
  platform::Signal<VehiclesInputType>::Id inputId_ = 0;
};

}  // namespace game
