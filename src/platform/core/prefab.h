#pragma once
// A reference to a prefab file (assets/prefabs/<name>.prefab.json) held by a component field.
#include <string>

#include "platform/core/field_codec.h"

namespace platform {

struct PrefabRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
};

template <>
struct FieldCodec<PrefabRef> {
  static void read(const nlohmann::json& j, PrefabRef& out, const LoadContext& ctx);
  static void write(const PrefabRef& p, nlohmann::json& out);
};

}  // namespace platform
