/*
 * Checks event bindings as they are read from JSON and runs them later by name. While reading, the
 * component type and the operation are looked up in TypeRegistry at once, but the target object is
 * found by a deferred step, so a binding may name an object that is created later in the load.
 * When invoked, the component is looked up again on the target and the stored arguments go to
 * World::callOperation. Listeners added by code are not part of the JSON.
 */
#include "platform/core/event_binding.h"

#include <nlohmann/json.hpp>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

EventBinding::EventBinding() = default;
EventBinding::~EventBinding() = default;
EventBinding::EventBinding(const EventBinding&) = default;
EventBinding::EventBinding(EventBinding&&) noexcept = default;
EventBinding& EventBinding::operator=(const EventBinding&) = default;
EventBinding& EventBinding::operator=(EventBinding&&) noexcept = default;

using nlohmann::json;

void BoundEvent::invoke(World& world) const {
  for (auto& b : bindings) {
    GameObject* target = b.target.get();
    Component* c = target ? target->getComponent(b.component) : nullptr;
    if (!c) {
      world.log().warning("Event target missing: " + b.component + "." + b.method);
      continue;
    }
    world.callOperation(*c, b.method, b.args);
  }
  // Runs a copy, so a listener may add or clear listeners without breaking this loop; one added
  // now first runs at the next invoke.
  auto listeners = listeners_;
  for (auto& l : listeners) l();
}

void FieldCodec<BoundEvent>::read(const json& j, BoundEvent& out, LoadContext& ctx) {
  if (!j.is_array()) ctx.fail(std::string("expected a list of bindings, got ") + jsonTypeName(j));
  out.bindings.clear();
  out.bindings.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    const json& b = j[i];
    EventBinding& e = out.bindings[i];
    if (!b.is_object() || !b.contains("target") || !b.contains("component") || !b.contains("method"))
      ctx.fail("binding " + std::to_string(i) + " needs \"target\", \"component\" and \"method\"");
    // A misspelt key such as "agrs" stops the load instead of silently dropping the arguments.
    for (auto& [key, value] : b.items())
      if (key != "target" && key != "component" && key != "method" && key != "args" && key != "arg")
        ctx.fail("binding " + std::to_string(i) + ": unknown key '" + key + "'");
    if (!b["component"].is_string() || !b["method"].is_string() || !b["target"].is_string())
      ctx.fail("binding " + std::to_string(i) + ": target, component and method are strings");
    e.component = b["component"].get<std::string>();
    e.method = b["method"].get<std::string>();
    const TypeInfo* type = TypeRegistry::instance().find(e.component);
    if (!type) ctx.fail("binding " + std::to_string(i) + ": unknown component type '" + e.component + "'");
    const OperationInfo* op = type->findOperation(e.method);
    if (!op) ctx.fail("binding " + std::to_string(i) + ": unknown operation '" + e.method + "' on " + e.component);
    // "args" wins when both keys are present.
    if (b.contains("args")) {
      if (!b["args"].is_array()) ctx.fail("binding " + std::to_string(i) + ": \"args\" is a list");
      for (auto& a : b["args"]) e.args.push_back(a);
    } else if (b.contains("arg")) {
      e.args.push_back(b["arg"]);
    }
    // Only a surplus is refused: with arity 1, [3, 4] fails while an empty list passes.
    if (static_cast<int>(e.args.size()) > op->arity)
      ctx.fail("binding " + std::to_string(i) + ": " + e.method + " takes " + std::to_string(op->arity) +
               " argument(s)");
    std::string path = b["target"].get<std::string>();
    // The pointer stays good because the list got its full size above; bindings must not be
    // resized or replaced before the deferred steps run.
    EventBinding* slot = &e;
    ctx.defer([slot, path, type](const LoadContext& at) {
      GameObject* go = resolveReferencePath(path, at);
      if (!go->getComponent(*type)) at.fail("object '" + path + "' has no " + type->name);
      slot->target = go;
    });
  }
}

void FieldCodec<BoundEvent>::write(const BoundEvent& e, json& out) {
  out = json::array();
  for (auto& b : e.bindings)
    out.push_back({{"target", b.target ? json(b.target->path()) : json(nullptr)},
                   {"component", b.component},
                   {"method", b.method},
                   {"args", b.args}});
}

}  // namespace platform
