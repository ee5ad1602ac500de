#pragma once
// How a field's value is read from a scene file, written as JSON and walked by a dotted path.
// Modules add specialisations for their own value types next to those types.
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/load_context.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

class GameObject;
class Component;

// A step of a dotted field path ("cars.3.active"): a plain value, an object, a component or a list.
struct ReflectNode {
  enum class Kind { None, Value, Object, Component, List };
  Kind kind = Kind::None;
  nlohmann::json value;
  GameObject* object = nullptr;
  Component* component = nullptr;
  std::vector<ReflectNode> items;

  static ReflectNode ofValue(nlohmann::json v) {
    ReflectNode n;
    n.kind = Kind::Value;
    n.value = std::move(v);
    return n;
  }
};

const char* jsonTypeName(const nlohmann::json& j);

template <class M, class Enable = void>
struct FieldCodec;

// Numbers, booleans and enums.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> || std::is_enum_v<M>>> {
  static void read(const nlohmann::json& j, M& out, const LoadContext& ctx) {
    if constexpr (std::is_same_v<M, bool>) {
      if (j.is_boolean()) out = j.get<bool>();
      else if (j.is_number_integer() && (j.get<int64_t>() == 0 || j.get<int64_t>() == 1)) out = j.get<int64_t>() != 0;
      else ctx.fail(std::string("expected true or false, got ") + jsonTypeName(j));
    } else if constexpr (std::is_enum_v<M>) {
      if (!j.is_number_integer()) ctx.fail(std::string("expected an integer, got ") + jsonTypeName(j));
      out = static_cast<M>(j.get<int64_t>());
    } else if constexpr (std::is_integral_v<M>) {
      if (!j.is_number_integer()) ctx.fail(std::string("expected an integer, got ") + jsonTypeName(j));
      out = static_cast<M>(j.get<int64_t>());
    } else {
      if (!j.is_number()) ctx.fail(std::string("expected a number, got ") + jsonTypeName(j));
      out = static_cast<M>(j.get<double>());
    }
  }
  static nlohmann::json write(const M& v) {
    if constexpr (std::is_enum_v<M>) return static_cast<int64_t>(v);
    else return v;
  }
  static ReflectNode node(M& v) { return ReflectNode::ofValue(write(v)); }
};

template <>
struct FieldCodec<std::string> {
  static void read(const nlohmann::json& j, std::string& out, const LoadContext& ctx);
  static nlohmann::json write(const std::string& v) { return v; }
  static ReflectNode node(std::string& v) { return ReflectNode::ofValue(v); }
};

// Vectors, quaternions (Euler angles [x, y, z] in degrees or [x, y, z, w]) and colours
// ([r, g, b], [r, g, b, a] or "#rrggbb" / "#rrggbbaa").
template <>
struct FieldCodec<Vector2> {
  static void read(const nlohmann::json& j, Vector2& out, const LoadContext& ctx);
  static nlohmann::json write(const Vector2& v) { return {v.x, v.y}; }
  static ReflectNode node(Vector2& v) { return ReflectNode::ofValue(write(v)); }
};
template <>
struct FieldCodec<Vector3> {
  static void read(const nlohmann::json& j, Vector3& out, const LoadContext& ctx);
  static nlohmann::json write(const Vector3& v) { return {v.x, v.y, v.z}; }
  static ReflectNode node(Vector3& v) { return ReflectNode::ofValue(write(v)); }
};
template <>
struct FieldCodec<Vector4> {
  static void read(const nlohmann::json& j, Vector4& out, const LoadContext& ctx);
  static nlohmann::json write(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
  static ReflectNode node(Vector4& v) { return ReflectNode::ofValue(write(v)); }
};
template <>
struct FieldCodec<Quaternion> {
  static void read(const nlohmann::json& j, Quaternion& out, const LoadContext& ctx);
  static nlohmann::json write(const Quaternion& q);
  static ReflectNode node(Quaternion& v) { return ReflectNode::ofValue(write(v)); }
};
template <>
struct FieldCodec<Color> {
  static void read(const nlohmann::json& j, Color& out, const LoadContext& ctx);
  static nlohmann::json write(const Color& c) { return {c.r, c.g, c.b, c.a}; }
  static ReflectNode node(Color& v) { return ReflectNode::ofValue(write(v)); }
};

// References to objects of the same scene, by path; null or "" is none.
template <>
struct FieldCodec<Ref<GameObject>> {
  static void read(const nlohmann::json& j, Ref<GameObject>& out, LoadContext& ctx);
  static nlohmann::json write(const Ref<GameObject>& r);
  static ReflectNode node(Ref<GameObject>& r);
};

template <class T>
T* componentOf(GameObject* go);  // defined with GameObject

// Shared by component references: the object at the path must carry the component.
GameObject* resolveReferencePath(const nlohmann::json& j, const LoadContext& ctx);
nlohmann::json componentReferenceJson(const Component* c);
ReflectNode componentNode(Component* c);

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) ctx.fail(std::string("expected an object path, got ") + jsonTypeName(j));
    Ref<T>* target = &out;
    ctx.defer([target, j](const LoadContext& at) {
      GameObject* go = resolveReferencePath(j, at);
      T* c = componentOf<T>(go);
      if (!c) at.fail("object '" + j.get<std::string>() + "' has no component of the field's type");
      *target = c;
    });
  }
  static nlohmann::json write(const Ref<T>& r) { return componentReferenceJson(r.get()); }
  static ReflectNode node(Ref<T>& r) { return componentNode(r.get()); }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static void read(const nlohmann::json& j, std::vector<E>& out, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail(std::string("expected a list, got ") + jsonTypeName(j));
    out.clear();
    out.resize(j.size());
    std::string field = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.field = field + "[" + std::to_string(i) + "]";
      FieldCodec<E>::read(j[i], out[i], ctx);
    }
    ctx.field = field;
  }
  static nlohmann::json write(const std::vector<E>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (auto& e : v) a.push_back(FieldCodec<E>::write(e));
    return a;
  }
  static ReflectNode node(std::vector<E>& v) {
    ReflectNode n;
    n.kind = ReflectNode::Kind::List;
    for (auto& e : v) n.items.push_back(FieldCodec<E>::node(e));
    return n;
  }
};

}  // namespace platform
