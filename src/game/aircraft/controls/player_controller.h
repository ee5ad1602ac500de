#pragma once
// Feeds the arcade flight controller on the same object from the on-screen controls every frame,
// shows the take-off and landing hints in their trigger zones and draws a diagnostic overlay.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/gui_style.h"
#include "platform/ui/rect.h"

namespace platform {
class FlightViewSwitcher;
}

namespace game {

class FlightSystem;

class PlayerController : public platform::Component {
 public:
  platform::Ref<FlightSystem> flight;
  platform::Ref<platform::FlightViewSwitcher> View;
  bool Sliders = false;
  bool Active = true;
  platform::Ref<platform::GameObject> Joystick1, Joystick2, Slowdown, Take_of, Landing;
  bool SimpleControl = false;
  bool Acceleration = false;
  float AccelerationSensitivity = 5;
  platform::Rect controllerTouch{};
  bool directVelBack = false;
  platform::GuiStyle skin{};
  bool ShowHowto = false;
  bool fire1 = false;
  bool boost = false, brake = false;
  int boostspeed = 0;

  // Bound to the on-screen throttle: positive accelerates, negative slows, 0 leaves it.
  void Engine(float speed);

  void start() override;
  void update() override;
  void onGUI() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;

 private:
  void switchView();
};

}  // namespace game
