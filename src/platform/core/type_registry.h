#pragma once
// Registering a component type with the registry (type_info.h): REGISTER_COMPONENT and the
// builder of its fields, operations and routines, with the field codecs they use. The JSON
// library stays a forward declaration here (field_codec.h says how).
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/field_codec.h"
#include "platform/core/load_context.h"
#include "platform/core/routine.h"
#include "platform/core/type_info.h"

namespace platform {

class GameObject;

// Converts operation and routine arguments given as JSON (scene bindings, scenarios, invoke),
// for the argument types operations take.
template <class A>
A argumentFromJson(const Json& j, World& world);
template <>
bool argumentFromJson<bool>(const Json& j, World& world);  // also from a number: non-zero is true
template <>
int argumentFromJson<int>(const Json& j, World& world);
template <>
float argumentFromJson<float>(const Json& j, World& world);
template <>
double argumentFromJson<double>(const Json& j, World& world);
template <>
std::string argumentFromJson<std::string>(const Json& j, World& world);
template <>
GameObject* argumentFromJson<GameObject*>(const Json& j, World& world);  // by path; none if not found
// Enums are given as their number.
template <class A>
A argumentOf(const Json& j, World& world) {
  if constexpr (std::is_enum_v<A>) return static_cast<A>(argumentFromJson<int>(j, world));
  else return argumentFromJson<A>(j, world);
}
// The i-th argument; null where fewer were given.
const Json& argumentAt(std::span<const Json> args, size_t i);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.assign = [member](Component& c, const Json& j, LoadContext& ctx) {
      FieldCodec<M>::read(j, static_cast<T&>(c).*member, ctx);
    };
    f.write = [member](const Component& c, Json& out) { FieldCodec<M>::write(static_cast<const T&>(c).*member, out); };
    f.walk = [member](Component& c, ReflectNode& out) { fieldNode(static_cast<T&>(c).*member, out); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class... A>
  TypeBuilder& operation(std::string name, void (T::*method)(A...)) {
    OperationInfo op;
    op.name = std::move(name);
    op.arity = sizeof...(A);
    op.call = [method](Component& c, std::span<const Json> args, World& w) {
      callWith<A...>(static_cast<T&>(c), method, args, w, std::index_sequence_for<A...>{});
    };
    info_.operations.push_back(std::move(op));
    return *this;
  }

  template <class... A>
  TypeBuilder& routine(std::string name, Routine (T::*method)(A...)) {
    RoutineInfo r;
    r.name = std::move(name);
    r.arity = sizeof...(A);
    r.make = [method](Component& c, std::span<const Json> args, World& w) {
      return callWith<A...>(static_cast<T&>(c), method, args, w, std::index_sequence_for<A...>{});
    };
    info_.routines.push_back(std::move(r));
    return *this;
  }

 private:
  template <class... A, class R, size_t... I>
  static R callWith(T& self, R (T::*method)(A...), [[maybe_unused]] std::span<const Json> args,
                    [[maybe_unused]] World& w, std::index_sequence<I...>) {
    return (self.*method)(argumentOf<std::decay_t<A>>(argumentAt(args, I), w)...);
  }

  TypeInfo& info_;
};

template <class T, class Base>
struct TypeRegistrar {
  TypeRegistrar(const char* name, void (*reflect)(TypeBuilder<T>&)) {
    std::function<std::unique_ptr<Component>()> create;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      create = [] { return std::make_unique<T>(); };
    TypeInfo& info = TypeRegistry::instance().add(typeid(T), name, typeid(Base), std::move(create));
    TypeBuilder<T> builder(info);
    reflect(builder);
  }
};

}  // namespace platform

// In a component's .cpp:
//   REGISTER_COMPONENT(GameDialogs, platform::Component) {
//     t.field("timeToComplete", &GameDialogs::timeToComplete)
//      .operation("Dia_Success", &GameDialogs::Dia_Success);
//   }
#define REGISTER_COMPONENT(Type, Base)                                                                          \
  static void reflect_##Type(::platform::TypeBuilder<Type>& t);                                                 \
  [[maybe_unused]] static const ::platform::TypeRegistrar<Type, Base> registrar_##Type{#Type, &reflect_##Type}; \
  static void reflect_##Type([[maybe_unused]] ::platform::TypeBuilder<Type>& t)
