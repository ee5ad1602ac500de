/*
 * Turns player input into calls on the FlightSystem of the same object. start() looks up that
 * system and the view switcher; update() first applies the engine state kept in Sliders, then,
 * while Active, reads axes and buttons into flags that drive turning, boost and brake. onGUI()
 * offers toggles for some of these settings, and the trigger handlers show and hide on-screen
 * objects by the tag of the zone entered or left.
 */
#include "game/aircraft/controls/player_controller.h"

#include "game/aircraft/flight/flight_system.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/packages/flight_view_switcher.h"
#include "platform/physics/collider.h"
#include "platform/ui/gui.h"
#include "platform/ui/screen.h"

namespace game {

void PlayerController::start() {
  flight = getComponent<FlightSystem>();
  View = world().findObjectOfType<platform::FlightViewSwitcher>();
  platform::Screen& screen = world().system<platform::Screen>();
  controllerTouch = {0, 0, screen.width() / 2.0f, screen.height() - 100.0f};
  // Remembered so that update() can put the setting back when simple control is off.
  if (auto* f = flight.get()) directVelBack = f->DirectVelocity;
}

// Works as a latch: a positive speed switches the engine on, a negative one off, and 0 keeps the
// last state, so the axis need not be held.
void PlayerController::Engine(float speed) {
  if (speed > 0) Sliders = true;
  else if (speed < 0) Sliders = false;
}

void PlayerController::switchView() {
  if (auto* v = View.get()) v->NextView();
}

void PlayerController::update() {
  FlightSystem* f = flight.get();
  if (!f) return;
  // Acts on the latch as the previous frame left it, since the Engine axis is read further down.
  if (Sliders) {
    f->MaxSpeed();
  } else if (f->Speed != 0) {
    log("Yeh nahi chala");
    f->MinSpeed();
  } else {
    f->SpeedMin = 0;
  }
  // The speed handling above runs even while inactive; only player input is skipped.
  if (!Active) return;

  platform::Input& input = world().system<platform::Input>();
  // Handed over before the control calls below, so the flight system has the current mode when
  // they run.
  f->SimpleControl = SimpleControl;
  f->AxisControl({0, -input.getAxis("Verticalz")});
  if (SimpleControl) {
    f->DirectVelocity = false;
    f->TurnControl(input.getAxis("Horizontalz"));
    Engine(input.getAxis("Engine"));
  } else {
    f->DirectVelocity = directVelBack;
  }
  Engine(input.getAxis("Engine"));
  f->TurnControl(input.getAxis("Horizontalz"));

  // Press and release are turned into held flags, and either release restarts the count at 0.
  if (input.getButtonDown("Speedup")) boost = true;
  if (input.getButtonUp("Speedup")) {
    boost = false;
    boostspeed = 0;
  }
  if (input.getButtonDown("Speeddown")) brake = true;
  if (input.getButtonUp("Speeddown")) {
    brake = false;
    boostspeed = 0;
  }
  if (input.getButtonDown("Fire1")) fire1 = true;
  if (input.getButtonUp("Fire1")) fire1 = false;
  input.getButtonDown("Fire2");
  if (input.getButtonDown("Camswitch") && View) switchView();

  // The value passed on grows with each frame held: 0, 1, 2 and so on, so the rate of growth
  // follows the frame rate.
  if (boost) {
    f->SpeedUp(static_cast<float>(boostspeed));
    boostspeed += 1;
  }
  // Uses the same counter downwards: 0, -1, -2. With both flags set, the two steps cancel out and
  // the counter ends each frame where it began.
  if (brake) {
    f->SpeedUp(static_cast<float>(boostspeed));
    boostspeed -= 1;
  }
}

void PlayerController::onGUI() {
  if (!ShowHowto) return;
  platform::Gui& gui = world().system<platform::Gui>();
  auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
  // The label is built before the toggle, so a click shows its new state on the next GUI pass.
  if (gui.button({20, 150, 200, 40}, "Gyroscope " + flag(Acceleration), skin)) Acceleration = !Acceleration;
  if (gui.button({20, 200, 200, 40}, "Change View", skin)) switchView();
  gui.button({20, 250, 200, 40}, "Change Weapons", skin);
  if (gui.button({20, 300, 200, 40}, "Simple Control " + flag(SimpleControl), skin)) SimpleControl = !SimpleControl;
}

// Each tag has its own on-screen object, and unset references are skipped. TurnOn also shows
// Joystick1, which onTriggerExit() does not hide again.
void PlayerController::onTriggerEnter(platform::Collider& other) {
  if (other.compareTag("TurnOn")) {
    log("Takeoff");
    if (Joystick1) Joystick1->setActive(true);
    if (Take_of) Take_of->setActive(true);
  } else if (other.compareTag("TurnOn1")) {
    log("Landing");
    if (Slowdown) Slowdown->setActive(true);
  } else if (other.compareTag("TurnOn2")) {
    if (Landing) Landing->setActive(true);
  }
}

void PlayerController::onTriggerExit(platform::Collider& other) {
  if (other.compareTag("TurnOn")) {
    log("Takeoff");
    if (Take_of) Take_of->setActive(false);
  } else if (other.compareTag("TurnOn1")) {
    if (Slowdown) Slowdown->setActive(false);
  } else if (other.compareTag("TurnOn2")) {
    if (Landing) Landing->setActive(false);
  }
}

}  // namespace game

using game::PlayerController;
// Engine is registered as an operation besides the fields. controllerTouch is not among them;
// start() works it out from the screen size.
REGISTER_COMPONENT(PlayerController, platform::Component) {
  t.field("flight", &PlayerController::flight)
      .field("View", &PlayerController::View)
      .field("Sliders", &PlayerController::Sliders)
      .field("Active", &PlayerController::Active)
      .field("Joystick1", &PlayerController::Joystick1)
      .field("Joystick2", &PlayerController::Joystick2)
      .field("Slowdown", &PlayerController::Slowdown)
      .field("Take_of", &PlayerController::Take_of)
      .field("Landing", &PlayerController::Landing)
      .field("SimpleControl", &PlayerController::SimpleControl)
      .field("Acceleration", &PlayerController::Acceleration)
      .field("AccelerationSensitivity", &PlayerController::AccelerationSensitivity)
      .field("directVelBack", &PlayerController::directVelBack)
      .field("ShowHowto", &PlayerController::ShowHowto)
      .field("fire1", &PlayerController::fire1)
      .field("boost", &PlayerController::boost)
      .field("brake", &PlayerController::brake)
      .field("boostspeed", &PlayerController::boostspeed)
      .operation("Engine", &PlayerController::Engine);
}
