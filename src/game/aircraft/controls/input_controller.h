#pragma once
// Where a cockpit control reads its value: a named input axis or button, a field of another
// component (read through reflection), or a value set by code. Owned by the component that
// reads it; button edges are detected per query.
#include <string>

#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/core/object.h"

namespace platform {
class World;
}

namespace game {

class InputController {
 public:
  enum class InputSource { InputManager = 0, Reflected = 1, Manual = 2 };

  InputSource Source = InputSource::InputManager;
  bool Invert = false;
  std::string AxisName;
  std::string ButtonName;
  platform::Ref<platform::Component> ReflectedComponent;
  std::string ReflectedFieldName;
  int ReflectedFieldVector2Axis = 0;
  int ReflectedFieldVector3Axis = 0;
  float ManualInput = 0;
  bool ManualButtonPressed = false;
  bool ButtonPressedLastFrame = false;
  bool ButtonWasPressedThisFrame = false;

  // In [-1, 1].
  float GetAxisInput(platform::World& world);
  bool GetButton(platform::World& world);
  // Down now and up at the previous query.
  bool GetButtonPressed(platform::World& world);

  void SetInputSource(InputSource source) { Source = source; }
  void SetManualInputMinusOneToOne(platform::World& world, float value);
  void SetManualInputButtonPressed(bool pressed) { ManualButtonPressed = pressed; }

 private:
  bool readButton(platform::World& world);
};

}  // namespace game

// {"Source": 0, "AxisName": "Vertical"} / {"Source": 1, "ReflectedComponent": "Canvas/Stick",
// "ReflectedComponentType": "Joystick", "ReflectedFieldName": "value"} / {"Source": 2, ...}.
// Without ReflectedComponentType the first component on the object that has the field is taken.
template <>
struct platform::FieldCodec<game::InputController> {
  static void read(const nlohmann::json& j, game::InputController& out, LoadContext& ctx);
  static void write(const game::InputController& c, nlohmann::json& out);
};
