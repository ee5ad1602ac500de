/*
 * Sets up the plane scene from two shared choices, the selected plane index and the control mode.
 * awake() publishes this component through ControlManager_control and onDestroy() withdraws it.
 * AwakePlane() switches on the chosen plane, the craft and on-screen controls of the mode, and
 * hooks up the camera button; onClick() passes its clicks to the craft in use.
 */
#include "game/aircraft/controls/control_manager.h"

#include "game/aircraft/flight/aircraft.h"
#include "game/flow/horse_selection1.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace game {

using platform::GameObject;

void ControlManager::awake() { ControlManager_control = platform::Ref<ControlManager>(this); }

void ControlManager::onDestroy() {
  // Cleared only while it still points here, so a manager that awoke later keeps its entry.
  if (ControlManager_control->get() == this) ControlManager_control = platform::Ref<ControlManager>();
}

void ControlManager::AwakePlane() {
  int i = HorseSelection1::PlaneSelected;
  auto pick = [&](std::vector<platform::Ref<GameObject>>& planes) {
    // A negative index, one past the end (3 in a list of 3) or an empty slot is logged and leaves
    // SelectedPlane as it was; the craft and widget setup below still goes ahead.
    if (i < 0 || i >= static_cast<int>(planes.size()) || !planes[static_cast<size_t>(i)]) {
      log("ControlManager: no plane " + std::to_string(i) + " in the list of " + std::to_string(planes.size()));
      return;
    }
    planes[static_cast<size_t>(i)]->setActive(true);
    SelectedPlane = planes[static_cast<size_t>(i)];
  };
  // Activates the widget's parent, not the widget itself; a missing widget or parent is skipped.
  auto showParent = [](const platform::Ref<GameObject>& widget) {
    if (widget && widget->parent()) widget->parent()->setActive(true);
  };
  // Only 1 selects tilt; any other value falls to the joystick branch.
  if (*control == 1) {
    pick(TiltArray);
    if (craft2) craft2->setActive(false);
    if (craft1) craft1->setActive(true);
    showParent(TiltHorizontal);
  } else {
    pick(JoyStickArray);
    if (craft2) craft2->setActive(true);
    if (craft1) craft1->setActive(false);
    showParent(JoystickHorizontal);
    showParent(JoystickVertical);
  }
  if (CameraButtonTilt)
    if (auto* button = CameraButtonTilt->getComponent<platform::Button>()) {
      // The listener holds a reference instead of a raw pointer and tests it at click time, so a
      // click does nothing once that reference is null.
      platform::Ref<ControlManager> self(this);
      button->onClick.addListener([self] {
        if (auto* m = self.get()) m->onClick();
      });
    }
}

void ControlManager::onClick() {
  // craft2 is the fallback whenever craft1 is missing or inactive, without a look at its own
  // active state.
  GameObject* craft = craft1 && craft1->activeInHierarchy() ? craft1.get() : craft2.get();
  if (!craft) return;
  if (auto* aircraft = craft->getComponent<Aircraft>()) aircraft->ChangeCam();
}

}  // namespace game

using game::ControlManager;
REGISTER_COMPONENT(ControlManager, platform::Component) {
  t.field("TiltHorizontal", &ControlManager::TiltHorizontal)
      .field("JoystickHorizontal", &ControlManager::JoystickHorizontal)
      .field("JoystickVertical", &ControlManager::JoystickVertical)
      .field("TiltArray", &ControlManager::TiltArray)
      .field("JoyStickArray", &ControlManager::JoyStickArray)
      .field("SelectedPlane", &ControlManager::SelectedPlane)
      .field("craft1", &ControlManager::craft1)
      .field("craft2", &ControlManager::craft2)
      .field("CameraButtonTilt", &ControlManager::CameraButtonTilt)
      .field("TiltVertical", &ControlManager::TiltVertical)
      .field("Stabilzor", &ControlManager::Stabilzor)
      .field("Stabilator", &ControlManager::Stabilator)
      .field("StabilatorMirror", &ControlManager::StabilatorMirror)
      .field("Wings", &ControlManager::Wings)
      .field("WingsMirror", &ControlManager::WingsMirror)
      .field("CameraButtonJoy", &ControlManager::CameraButtonJoy)
      .operation("AwakePlane", &ControlManager::AwakePlane)
      .operation("onClick", &ControlManager::onClick);
}
