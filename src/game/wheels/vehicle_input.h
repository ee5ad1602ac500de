#pragma once
// The player's input to the two-wheel and quad template, shared by every vehicle through static
// state: one on-screen button per input kind (pressed and released by the pointer), and on
// desktop the keyboard: the "Vertical" and "Horizontal" axes, F and B for the front and back
// brake, E for the boost.
#include "game/wheels/vehicles_input_type.h"
#include "platform/core/component.h"
#include "platform/core/run_static.h"
#include "platform/core/signal.h"
#include "platform/ui/pointer_handler.h"

namespace game {

class VehicleInput : public platform::Component, public platform::PointerHandler {
 public:
  static platform::RunStatic<float> gas;
  static platform::RunStatic<float> frontBrake;
  static platform::RunStatic<float> backBrake;
  static platform::RunStatic<float> steering;
  static platform::RunStatic<float> forceAccelerate;
  // Raised when a brake control goes down / up; true = front brake.
  static platform::RunStatic<platform::Signal<bool>> StartBreak;
  static platform::RunStatic<platform::Signal<bool>> EndBreak;

  VehiclesInputType inputType = VehiclesInputType::Gas;

  void press();
  void release();
  void onPointerDown(const platform::PointerEventData& event) override { press(); }
  void onPointerUp(const platform::PointerEventData& event) override { release(); }
  void update() override;

 private:
  void set(float value);
};

}  // namespace game
