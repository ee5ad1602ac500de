/*
 * Reads a prefab reference as a name, refusing one whose file does not exist, and writes the name
 * back.
 */
#include "platform/core/prefab.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"

namespace platform {

void FieldCodec<PrefabRef>::read(const nlohmann::json& j, PrefabRef& out, const LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) ctx.fail(std::string("expected a prefab name, got ") + jsonTypeName(j));
  std::string name = j.get<std::string>();
  // Without a world there is no asset path to test, so the name is accepted unchecked. An empty
  // name passes as no reference.
  if (ctx.world && !name.empty() && !std::filesystem::exists(ctx.world->assetPath("prefabs/" + name + ".prefab.json")))
    ctx.fail("no prefab '" + name + "'");
  out.name = name;
}

void FieldCodec<PrefabRef>::write(const PrefabRef& p, nlohmann::json& out) { out = p.name; }

}  // namespace platform
