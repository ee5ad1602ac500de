/*
 * Converts section flags between a vector of bools and a JSON array, reporting the position and
 * type of an entry that does not fit.
 */
#include "game/aircraft/flight/section_flags.h"

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

void FieldCodec<std::vector<bool>>::read(const nlohmann::json& j, std::vector<bool>& out, const LoadContext& ctx) {
  if (!j.is_array()) ctx.fail(std::string("expected a list of true/false, got ") + jsonTypeName(j));
  out.assign(j.size(), false);
  for (size_t i = 0; i < j.size(); ++i) {
    // Numbers are not taken as flags: a 1 is reported just like a string.
    if (!j[i].is_boolean())
      ctx.fail("entry " + std::to_string(i) + ": expected true or false, got " + jsonTypeName(j[i]));
    out[i] = j[i].get<bool>();
  }
}

void FieldCodec<std::vector<bool>>::write(const std::vector<bool>& v, nlohmann::json& out) {
  out = nlohmann::json::array();
  for (bool b : v) out.push_back(b);
}

}  // namespace platform
