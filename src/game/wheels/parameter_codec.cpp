/*
 * Moves values between JSON objects and records through a list of names and typed pointers, so the
 * same reader and writer serve records of different types. The pointer's type picks both the JSON
 * kind accepted and how the value is stored. Values go straight into the record while the object
 * is walked, so those read before a failure stay there.
 */
#include "game/wheels/parameter_codec.h"

#include <nlohmann/json.hpp>

namespace game {

void readParameterMembers(const nlohmann::json& j, const platform::LoadContext& ctx, const char* type,
                          std::span<const ParameterMember> members) {
  if (!j.is_object()) ctx.fail(std::string("expected an object (") + type + "), got " + platform::jsonTypeName(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    const ParameterMember* m = nullptr;
    for (auto& candidate : members)
      if (it.key() == candidate.name) m = &candidate;
    // ctx.fail has to leave this function, since m is dereferenced just below.
    if (!m) ctx.fail("unknown member '" + it.key() + "' of " + type);
    const auto& v = it.value();
    if (auto* f = std::get_if<float*>(&m->value)) {
      // Integers count as numbers too, so 12 loads as 12.0.
      if (!v.is_number()) ctx.fail(std::string("member '") + m->name + "' of " + type + " expects a number");
      **f = v.get<float>();
    } else if (auto* b = std::get_if<bool*>(&m->value)) {
      if (!v.is_boolean()) ctx.fail(std::string("member '") + m->name + "' of " + type + " expects true or false");
      **b = v.get<bool>();
    } else {
      if (!v.is_string()) ctx.fail(std::string("member '") + m->name + "' of " + type + " expects a text");
      *std::get<std::string*>(m->value) = v.get<std::string>();
    }
  }
}

// Drops whatever out held before.
void writeParameterMembers(std::span<const ParameterMember> members, nlohmann::json& out) {
  out = nlohmann::json::object();
  for (auto& m : members) {
    if (auto* f = std::get_if<float*>(&m.value)) out[m.name] = **f;
    else if (auto* b = std::get_if<bool*>(&m.value)) out[m.name] = **b;
    else out[m.name] = *std::get<std::string*>(m.value);
  }
}

}  // namespace game
