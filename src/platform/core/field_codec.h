#pragma once
// How a field's value is read from a scene file, written as JSON and walked by a dotted path.
// Modules add specialisations for their own value types next to those types:
//   static void read(const Json& j, M& out, const LoadContext& ctx);  // fails through ctx
//   static void write(const M& v, Json& out);
//   static void node(M& v, ReflectNode& out);  // optional: a plain value unless given
// This header holds the JSON library as a forward declaration only: the templates below reach a
// value through the functions declared here, so a component's translation unit does not compile
// the whole library. A codec defined out of line includes <nlohmann/json.hpp> in its .cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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
struct ReflectNode;  // reflect_node.h

using Json = nlohmann::json;

const char* jsonTypeName(const Json& j);

// Reading plain values; a value of another kind fails with "expected ..., got <kind>".
bool readBool(const Json& j, const LoadContext& ctx);  // true, false, 1 or 0
int64_t readInteger(const Json& j, const LoadContext& ctx);
double readNumber(const Json& j, const LoadContext& ctx);
size_t readListSize(const Json& j, const LoadContext& ctx);  // the entry count of a list
const Json& listEntry(const Json& list, size_t i);
// An object path; none for null or "".
std::optional<std::string> readReferencePath(const Json& j, const LoadContext& ctx);

// Writing plain values.
void writeBool(Json& out, bool v);
void writeInteger(Json& out, int64_t v);
void writeUnsigned(Json& out, uint64_t v);
void writeNumber(Json& out, double v);
void writeEmptyList(Json& out);
Json& appendListEntry(Json& list);  // a null entry to fill

// Building a step of a dotted path.
Json& valueNode(ReflectNode& out);  // makes `out` a plain value and returns it to fill
void objectNode(ReflectNode& out, GameObject* go);
void componentNode(ReflectNode& out, Component* c);
void emptyListNode(ReflectNode& out);
ReflectNode& appendListNode(ReflectNode& list);

template <class M, class Enable = void>
struct FieldCodec;

// The codec's own node, or its written value.
template <class M>
void fieldNode(M& v, ReflectNode& out) {
  if constexpr (requires { FieldCodec<M>::node(v, out); }) FieldCodec<M>::node(v, out);
  else FieldCodec<M>::write(v, valueNode(out));
}

// Numbers, booleans and enums.
template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> || std::is_enum_v<M>>> {
  static void read(const Json& j, M& out, const LoadContext& ctx) {
    if constexpr (std::is_same_v<M, bool>) out = readBool(j, ctx);
    else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>) out = static_cast<M>(readInteger(j, ctx));
    else out = static_cast<M>(readNumber(j, ctx));
  }
  static void write(const M& v, Json& out) {
    if constexpr (std::is_same_v<M, bool>) writeBool(out, v);
    else if constexpr (std::is_enum_v<M>) writeInteger(out, static_cast<int64_t>(v));
    else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) writeInteger(out, v);
    else if constexpr (std::is_integral_v<M>) writeUnsigned(out, v);
    else writeNumber(out, v);
  }
};

template <>
struct FieldCodec<std::string> {
  static void read(const Json& j, std::string& out, const LoadContext& ctx);
  static void write(const std::string& v, Json& out);
};

// Vectors, quaternions (Euler angles [x, y, z] in degrees or [x, y, z, w]) and colours
// ([r, g, b], [r, g, b, a] or "#rrggbb" / "#rrggbbaa").
template <>
struct FieldCodec<Vector2> {
  static void read(const Json& j, Vector2& out, const LoadContext& ctx);
  static void write(const Vector2& v, Json& out);
};
template <>
struct FieldCodec<Vector3> {
  static void read(const Json& j, Vector3& out, const LoadContext& ctx);
  static void write(const Vector3& v, Json& out);
};
template <>
struct FieldCodec<Vector4> {
  static void read(const Json& j, Vector4& out, const LoadContext& ctx);
  static void write(const Vector4& v, Json& out);
};
template <>
struct FieldCodec<Quaternion> {
  static void read(const Json& j, Quaternion& out, const LoadContext& ctx);
  static void write(const Quaternion& q, Json& out);
};
template <>
struct FieldCodec<Color> {
  static void read(const Json& j, Color& out, const LoadContext& ctx);
  static void write(const Color& c, Json& out);
};

// References to objects of the same scene, by path; null or "" is none.
template <>
struct FieldCodec<Ref<GameObject>> {
  static void read(const Json& j, Ref<GameObject>& out, LoadContext& ctx);
  static void write(const Ref<GameObject>& r, Json& out);
  static void node(Ref<GameObject>& r, ReflectNode& out);
};

template <class T>
T* componentOf(GameObject* go);  // defined with GameObject

// Shared by component references: the object at the path must carry the component.
GameObject* resolveReferencePath(const std::string& path, const LoadContext& ctx);
void writeComponentReference(const Component* c, Json& out);

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(const Json& j, Ref<T>& out, LoadContext& ctx) {
    std::optional<std::string> path = readReferencePath(j, ctx);
    if (!path) {
      out = nullptr;
      return;
    }
    Ref<T>* target = &out;
    ctx.defer([target, path = std::move(*path)](const LoadContext& at) {
      GameObject* go = resolveReferencePath(path, at);
      T* c = componentOf<T>(go);
      if (!c) at.fail("object '" + path + "' has no component of the field's type");
      *target = c;
    });
  }
  static void write(const Ref<T>& r, Json& out) { writeComponentReference(r.get(), out); }
  static void node(Ref<T>& r, ReflectNode& out) { componentNode(out, r.get()); }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static void read(const Json& j, std::vector<E>& out, LoadContext& ctx) {
    const size_t count = readListSize(j, ctx);
    out.clear();
    out.resize(count);
    std::string field = ctx.field;
    for (size_t i = 0; i < count; ++i) {
      ctx.field = field + "[" + std::to_string(i) + "]";
      FieldCodec<E>::read(listEntry(j, i), out[i], ctx);
    }
    ctx.field = field;
  }
  static void write(const std::vector<E>& v, Json& out) {
    writeEmptyList(out);
    for (auto& e : v) FieldCodec<E>::write(e, appendListEntry(out));
  }
  static void node(std::vector<E>& v, ReflectNode& out) {
    emptyListNode(out);
    for (auto& e : v) fieldNode(e, appendListNode(out));
  }
};

}  // namespace platform
