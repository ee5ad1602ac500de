#pragma once
// Turns the player's input into the vehicle's steering and speed commands, once per physics
// step: smoothed steering (with less authority at speed) and throttle, then the first of front
// brake, back brake, boost, coasting and throttle that applies. What was applied is reported
// through OnInput.
#include "game/wheels/vehicles_input_type.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"

namespace game {

class Vehicle;

class VehicleUserController : public platform::Component {
 public:
  platform::Ref<Vehicle> vehicle;
  bool isMain = false;
  platform::Signal<VehiclesInputType> OnInput;
  float turnK = 0.3f;
  float horizontal = 0;
  float vertical = 0;
  float turn = 0;
  float speed = 0;
  float frontBrake = 0;
  float backBrake = 0;
  float forceAccelerate = 0;

  // The vehicle's ForceStopControl.
  void StopControl();
  void VehicleInput_StartBreak(bool isFront);
  void VehicleInput_EndBreak(bool isFront);
  platform::Signal<VehiclesInputType>::Id addOnInput(platform::Signal<VehiclesInputType>::Handler h) {
    return OnInput.add(std::move(h));
  }
  void removeOnInput(platform::Signal<VehiclesInputType>::Id id) { OnInput.remove(id); }

  void awake() override;
  void fixedUpdate() override;
  void onDestroy() override;

 private:
  void report(VehiclesInputType kind);
  platform::Signal<bool>::Id startId_ = 0, endId_ = 0;
};

}  // namespace game
