/*
 * Reads one axis or button from the source chosen in Source and loads or saves that choice as
 * JSON. The axis path turns whatever it reads into a clamped, optionally inverted float; the
 * button path goes through readButton() and then GetButton(), which also tracks presses between
 * queries. The codec checks keys and source number while reading, but leaves the link to a
 * reflected component to a deferred step. Missing or unsuitable input reads as 0 or not pressed,
 * before inversion.
 */
#include "game/aircraft/controls/input_controller.h"

#include <nlohmann/json.hpp>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"

namespace game {

using platform::Json;
using platform::World;

namespace {

// The reflected field's value, or null when the component or field is missing.
Json reflectedValue(const platform::Ref<platform::Component>& component, const std::string& field) {
  platform::Component* c = component.get();
  // The null result is neither a number, an array nor a boolean, so callers keep their neutral
  // value.
  if (!c || field.empty()) return nullptr;
  const platform::FieldInfo* f = c->typeInfo().findField(field);
  if (!f) return nullptr;
  return f->read(*c);
}

}  // namespace

float InputController::GetAxisInput(World& world) {
  float value = 0;
  switch (Source) {
    case InputSource::Manual: value = ManualInput; break;
    case InputSource::Reflected: {
      Json v = reflectedValue(ReflectedComponent, ReflectedFieldName);
      // Only a floating-point value is taken as a scalar; an integer or boolean field leaves value
      // at 0.
      if (v.is_number_float()) {
        // For an array, its length decides which axis index applies: [0.2, -0.7] with
        // ReflectedFieldVector2Axis 1 gives -0.7. An index out of range leaves 0.
        value = v.get<float>();
      } else if (v.is_array() && v.size() == 2 && ReflectedFieldVector2Axis >= 0 && ReflectedFieldVector2Axis < 2) {
        value = v[ReflectedFieldVector2Axis].get<float>();
      } else if (v.is_array() && v.size() == 3 && ReflectedFieldVector3Axis >= 0 && ReflectedFieldVector3Axis < 3) {
        value = v[ReflectedFieldVector3Axis].get<float>();
      }
      break;
    }
    case InputSource::InputManager:
      if (AxisName.empty()) {
        world.log().warning("InputController - Trying to get input from InputManager with no axis defined.");
      } else {
        value = world.system<platform::Input>().getAxis(AxisName);
      }
      break;
  }
  // Clamped before inversion; the range is symmetric, so the negated value stays inside it.
  value = platform::mathf::clamp(value, -1.0f, 1.0f);
  return Invert ? -value : value;
}

bool InputController::readButton(World& world) {
  switch (Source) {
    case InputSource::Manual: return ManualButtonPressed;
    case InputSource::Reflected: {
      Json v = reflectedValue(ReflectedComponent, ReflectedFieldName);
      return v.is_boolean() && v.get<bool>();
    }
    case InputSource::InputManager:
      if (ButtonName.empty()) {
        world.log().warning("InputController - Trying to get input from InputManager with no button defined.");
        return false;
      }
      return world.system<platform::Input>().getButton(ButtonName);
  }
  // Reached only if Source holds a value outside the enum.
  return false;
}

bool InputController::GetButton(World& world) {
  bool result = readButton(world);
  // Inverted before the edge test, so with Invert set a press is counted when the physical button
  // is released.
  if (Invert) result = !result;
  // Compares with the previous query, not the previous frame: up, down, down yields false, true,
  // false. A second query in the same frame therefore no longer sees the press.
  ButtonWasPressedThisFrame = result && !ButtonPressedLastFrame;
  ButtonPressedLastFrame = result;
  return result;
}

bool InputController::GetButtonPressed(World& world) {
  // Called for its update of the edge flags; its return value is not needed.
  GetButton(world);
  return ButtonWasPressedThisFrame;
}

void InputController::SetManualInputMinusOneToOne(World& world, float value) {
  // Outside manual mode this only warns; the value is still stored and takes effect once Source
  // becomes Manual.
  if (Source != InputSource::Manual)
    world.log().warning("InputController - Setting manual input when not in manual input mode.");
  ManualInput = platform::mathf::clamp(value, -1.0f, 1.0f);
}

}  // namespace game

namespace platform {

void FieldCodec<game::InputController>::read(const nlohmann::json& j, game::InputController& out, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail(std::string("expected an input source object, got ") + jsonTypeName(j));
  static const char* known[] = {"Source",
                                "Invert",
                                "AxisName",
                                "ButtonName",
                                "ReflectedComponent",
                                "ReflectedComponentType",
                                "ReflectedFieldName",
                                "ReflectedFieldVector2Axis",
                                "ReflectedFieldVector3Axis",
                                "ManualInput",
                                "ManualButtonPressed"};
  // Unknown keys are reported, so a misspelt setting does not pass as a default.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) ctx.fail("unknown input source key '" + it.key() + "'");
  }
  std::string field = ctx.field;
  // Reads a member only if its key is present, so absent ones keep their current value. The path
  // in ctx.field is extended meanwhile, so an error inside AxisName of a field "Pitch" is reported
  // at "Pitch.AxisName".
  auto member = [&](const char* key, auto& target) {
    if (!j.contains(key)) return;
    ctx.field = field + "." + key;
    FieldCodec<std::decay_t<decltype(target)>>::read(j[key], target, ctx);
    ctx.field = field;
  };
  // Goes through an int so that the range is checked before the cast to the enum.
  int source = static_cast<int>(out.Source);
  member("Source", source);
  if (source < 0 || source > 2) ctx.fail("input source must be 0 (InputManager), 1 (Reflected) or 2 (Manual)");
  out.Source = static_cast<game::InputController::InputSource>(source);
  member("Invert", out.Invert);
  member("AxisName", out.AxisName);
  member("ButtonName", out.ButtonName);
  member("ReflectedFieldName", out.ReflectedFieldName);
  member("ReflectedFieldVector2Axis", out.ReflectedFieldVector2Axis);
  member("ReflectedFieldVector3Axis", out.ReflectedFieldVector3Axis);
  member("ManualInput", out.ManualInput);
  member("ManualButtonPressed", out.ManualButtonPressed);
  if (j.contains("ReflectedComponent") && !j["ReflectedComponent"].is_null()) {
    ctx.field = field + ".ReflectedComponent";
    const nlohmann::json& reference = j["ReflectedComponent"];
    if (!reference.is_string()) ctx.fail(std::string("expected an object path, got ") + jsonTypeName(reference));
    std::string path = reference.get<std::string>();
    std::string type = j.value("ReflectedComponentType", "");
    // Needs ReflectedFieldName to have been read already; it picks the component when no type is
    // given.
    std::string fieldName = out.ReflectedFieldName;
    auto* target = &out.ReflectedComponent;
    // Resolved later through the context, since the path may name an object that is not loaded
    // yet. The strings are captured by value, but target points into out, which must stay at its
    // address until the deferred step has run.
    ctx.defer([target, path, type, fieldName](const LoadContext& at) {
      GameObject* go = resolveReferencePath(path, at);
      for (auto& c : go->components()) {
        const TypeInfo& info = c->typeInfo();
        // A given type must match by exact name; otherwise the first component that has the field
        // wins.
        bool match = type.empty() ? info.findField(fieldName) != nullptr : info.name == type;
        if (match) {
          *target = c.get();
          return;
        }
      }
      at.fail("object '" + path + "' has no component " +
              (type.empty() ? "with a field '" + fieldName + "'" : "'" + type + "'"));
    });
    ctx.field = field;
  }
}

void FieldCodec<game::InputController>::write(const game::InputController& c, nlohmann::json& out) {
  nlohmann::json reflected;
  writeComponentReference(c.ReflectedComponent.get(), reflected);
  // The two edge flags are run-time state: they are not written here, and read() does not accept
  // them as keys.
  out = {{"Source", static_cast<int>(c.Source)},
         {"Invert", c.Invert},
         {"AxisName", c.AxisName},
         {"ButtonName", c.ButtonName},
         {"ReflectedComponent", reflected},
         {"ReflectedFieldName", c.ReflectedFieldName},
         {"ReflectedFieldVector2Axis", c.ReflectedFieldVector2Axis},
         {"ReflectedFieldVector3Axis", c.ReflectedFieldVector3Axis},
         {"ManualInput", c.ManualInput},
         {"ManualButtonPressed", c.ManualButtonPressed}};
}

}  // namespace platform
