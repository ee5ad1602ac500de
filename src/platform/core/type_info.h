#pragma once
// The one registry of component types: their names, fields (settable from scenes, readable by
// name), operations (button handlers, invoke targets) and routines (started by name). This is
// the lookup side, light enough for every header; a component registers itself through
// type_registry.h (REGISTER_COMPONENT), which brings the field codecs.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/routine.h"

namespace platform {

class Component;
class World;
struct LoadContext;
struct ReflectNode;

using Json = nlohmann::json;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, LoadContext&)> assign;
  std::function<void(const Component&, Json&)> write;
  std::function<void(Component&, ReflectNode&)> walk;

  Json read(const Component& c) const;   // the field's value as JSON
  ReflectNode node(Component& c) const;  // the field as a step of a dotted path (reflect_node.h)
};

struct OperationInfo {
  std::string name;
  int arity = 0;
  std::function<void(Component&, std::span<const Json>, World&)> call;
};

struct RoutineInfo {
  std::string name;
  int arity = 0;
  std::function<Routine(Component&, std::span<const Json>, World&)> make;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::type_index baseType = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<RoutineInfo> routines;

  const TypeInfo* base() const;
  bool isA(const TypeInfo& other) const;
  // These search the base types too.
  const FieldInfo* findField(std::string_view name) const;
  const OperationInfo* findOperation(std::string_view name) const;
  const RoutineInfo* findRoutine(std::string_view name) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& instance();

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  // The type's entry; an unregistered type gets a bare one named after the C++ type.
  template <class T>
  const TypeInfo& of() {
    if (auto* t = find(typeid(T))) return *t;
    return add(typeid(T), std::string(), componentType(), nullptr);
  }
  TypeInfo& add(std::type_index type, std::string name, std::type_index base,
                std::function<std::unique_ptr<Component>()> create);
  std::vector<const TypeInfo*> all() const;
  static std::type_index componentType();

 private:
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
  std::unordered_map<std::string, TypeInfo*> byName_;
};

}  // namespace platform
