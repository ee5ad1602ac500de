#pragma once
// Sets up the plane scene for the chosen plane and control mode (tilt or joystick) and routes
// the on-screen camera button to the flown aircraft.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/run_static.h"

namespace game {

class ControlManager : public platform::Component {
 public:
  static inline platform::RunStatic<platform::Ref<ControlManager>> ControlManager_control{};
  // 1 = tilt, 2 = joystick.
  static inline platform::RunStatic<int> control{2};

  platform::Ref<platform::GameObject> TiltHorizontal, JoystickHorizontal, JoystickVertical;
  std::vector<platform::Ref<platform::GameObject>> TiltArray, JoyStickArray;
  platform::Ref<platform::GameObject> SelectedPlane;
  platform::Ref<platform::GameObject> craft1, craft2;
  platform::Ref<platform::GameObject> CameraButtonTilt;
  platform::Ref<platform::GameObject> TiltVertical, Stabilzor, Stabilator, StabilatorMirror, Wings, WingsMirror,
      CameraButtonJoy;

  void awake() override;
  void onDestroy() override;
  void AwakePlane();
  void onClick();
};

}  // namespace game
