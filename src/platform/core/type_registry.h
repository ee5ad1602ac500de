#pragma once
// Registering a component type with the registry (type_info.h): REGISTER_COMPONENT and the
// builder of its fields, operations and routines, with the field codecs they use.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/field_codec.h"
#include "platform/core/load_context.h"
#include "platform/core/routine.h"
#include "platform/core/type_info.h"

namespace platform {

// Converts operation and routine arguments given as JSON (scene bindings, scenarios, invoke).
template <class A>
A argumentFromJson(const Json& j, World& world);
template <>
GameObject* argumentFromJson<GameObject*>(const Json& j, World& world);

template <class A>
A argumentFromJson(const Json& j, World&) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>) {
    if (j.is_number()) return j.get<double>() != 0;
    return j.get<bool>();
  } else if constexpr (std::is_enum_v<D>) {
    return static_cast<D>(j.get<int>());
  } else {
    return j.get<D>();
  }
}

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
    f.read = [member](const Component& c) { return FieldCodec<M>::write(static_cast<const T&>(c).*member); };
    f.node = [member](Component& c) { return FieldCodec<M>::node(static_cast<T&>(c).*member); };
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
  static R callWith(T& self, R (T::*method)(A...), std::span<const Json> args, World& w, std::index_sequence<I...>) {
    static const Json null;
    return (self.*method)(argumentFromJson<std::decay_t<A>>(I < args.size() ? args[I] : null, w)...);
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
