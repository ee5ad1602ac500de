/*
 * Reads and writes a rectangle as a JSON array, reporting a load failure for other shapes.
 */
#include "platform/ui/rect.h"

#include <nlohmann/json.hpp>

namespace platform {

void FieldCodec<Rect>::read(const nlohmann::json& j, Rect& out, const LoadContext& ctx) {
  if (!j.is_array() || j.size() != 4) ctx.fail(std::string("expected [x, y, width, height], got ") + jsonTypeName(j));
  for (auto& v : j)
    if (!v.is_number()) ctx.fail("expected [x, y, width, height] of numbers");
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

// Four plain numbers in braces make a JSON array, the same shape that read accepts.
void FieldCodec<Rect>::write(const Rect& r, nlohmann::json& out) { out = {r.x, r.y, r.width, r.height}; }

}  // namespace platform
