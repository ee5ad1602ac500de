/*
 * Keeps one TypeInfo per C++ type and finds it by name or by type index. Registration goes through
 * add(), which creates an entry or updates the one already there. Inherited lookups climb from a
 * type to its base through the registry until Component, whose base is void, ends the chain. The
 * rest turns JSON arguments into the C++ values that operations and routines take.
 */
#include "platform/core/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/core/reflect_node.h"
#include "platform/core/world.h"

namespace platform {

namespace {

// Cuts the namespace off as well: platform::Mover becomes Mover. If demangling fails, the raw name
// is used.
std::string demangle(const char* name) {
  int status = 0;
  char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = status == 0 && d ? d : name;
  // __cxa_demangle allocates with malloc, so the buffer needs free, which also accepts the null
  // left by a failure.
  std::free(d);
  auto colon = out.rfind("::");
  return colon == std::string::npos ? out : out.substr(colon + 2);
}

template <class V>
auto findNamed(const V& v, std::string_view name) -> decltype(&v.front()) {
  for (auto& e : v)
    if (e.name == name) return &e;
  return nullptr;
}

[[maybe_unused]] const bool componentRegistered = [] {
  TypeRegistry::instance().add(typeid(Component), "Component", typeid(void), nullptr);
  return true;
}();

}  // namespace

// The base is looked up when asked for, not when registered, so a derived type may register before
// its base.
const TypeInfo* TypeInfo::base() const {
  if (baseType == typeid(void)) return nullptr;
  return TypeRegistry::instance().find(baseType);
}

// Comparing addresses is enough because the registry holds a single entry per type.
bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base())
    if (t == &other) return true;
  return false;
}

// Starts at the most derived type, so its field hides one of the same name in a base.
const FieldInfo* TypeInfo::findField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base())
    if (auto* f = findNamed(t->fields, n)) return f;
  return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base())
    if (auto* f = findNamed(t->operations, n)) return f;
  return nullptr;
}

const RoutineInfo* TypeInfo::findRoutine(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base())
    if (auto* f = findNamed(t->routines, n)) return f;
  return nullptr;
}

// Built on the first call, so static registrars in other source files can use it whatever order
// they are initialized in.
TypeRegistry& TypeRegistry::instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::add(std::type_index type, std::string name, std::type_index base,
                            std::function<std::unique_ptr<Component>()> create) {
  if (name.empty()) name = demangle(type.name());
  auto& slot = byType_[type];
  // Entries live on the heap and are reused, so a reference given out by of() survives both a
  // rehash and a later registration.
  if (!slot) slot = std::make_unique<TypeInfo>();
  TypeInfo& info = *slot;
  if (!info.name.empty() && info.name != name) byName_.erase(info.name);
  info.name = name;
  info.type = type;
  info.baseType = base;
  // An empty factory leaves an earlier one in place.
  if (create) info.create = std::move(create);
  byName_[name] = &info;
  return info;
}

std::type_index TypeRegistry::componentType() { return typeid(Component); }

std::vector<const TypeInfo*> TypeRegistry::all() const {
  std::vector<const TypeInfo*> out;
  for (auto& [t, info] : byType_) out.push_back(info.get());
  return out;
}

Json FieldInfo::read(const Component& c) const {
  Json out;
  write(c, out);
  return out;
}

ReflectNode FieldInfo::node(Component& c) const {
  ReflectNode out;
  walk(c, out);
  return out;
}

const Json& argumentAt(std::span<const Json> args, size_t i) {
  static const Json null;
  return i < args.size() ? args[i] : null;
}

template <>
bool argumentFromJson<bool>(const Json& j, World&) {
  if (j.is_number()) return j.get<double>() != 0;
  return j.get<bool>();
}

template <>
int argumentFromJson<int>(const Json& j, World&) {
  return j.get<int>();
}

template <>
float argumentFromJson<float>(const Json& j, World&) {
  return j.get<float>();
}

template <>
double argumentFromJson<double>(const Json& j, World&) {
  return j.get<double>();
}

template <>
std::string argumentFromJson<std::string>(const Json& j, World&) {
  return j.get<std::string>();
}

template <>
GameObject* argumentFromJson<GameObject*>(const Json& j, World& world) {
  if (!j.is_string()) return nullptr;
  // Text without a slash is matched as a plain name, and inactive objects count too.
  return world.find(j.get<std::string>(), true);
}

}  // namespace platform
