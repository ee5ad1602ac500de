/*
 * Converts primitive types to and from their scene names and numbers, and registers the renderer's
 * fields. One table serves both directions: the codec reads by searching it and writes by indexing
 * it.
 */
#include "platform/core/mesh_renderer.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace platform {

namespace {
// The order must follow the numbers of PrimitiveType: Cube is 3, and kNames[3] is "cube".
constexpr std::array<const char*, 6> kNames = {"sphere", "capsule", "cylinder", "cube", "plane", "quad"};
}

const char* primitiveName(PrimitiveType type) {
  // A negative number turns into a huge size_t, so the single comparison rejects it too.
  auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : nullptr;
}

bool primitiveFromName(std::string_view name, PrimitiveType& out) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    std::string_view n = kNames[i];
    bool same = n.size() == name.size();
    // Lower-cases only the input's ASCII letters, so "Cube" matches but table entries must stay
    // lower case. The size test before it keeps name[k] in range.
    for (size_t k = 0; same && k < n.size(); ++k)
      same = n[k] == (name[k] >= 'A' && name[k] <= 'Z' ? static_cast<char>(name[k] - 'A' + 'a') : name[k]);
    if (same) {
      out = static_cast<PrimitiveType>(i);
      return true;
    }
  }
  return false;
}

void FieldCodec<PrimitiveType>::read(const nlohmann::json& j, PrimitiveType& out, const LoadContext& ctx) {
  if (j.is_string()) {
    if (!primitiveFromName(j.get<std::string>(), out))
      ctx.fail("unknown primitive '" + j.get<std::string>() +
               "' (expected cube, sphere, cylinder, capsule, plane or quad)");
    return;
  }
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    // Checked before the cast, while the full 64-bit value is there: 5 passes, 6 fails. fail does
    // not return, so out keeps its old value.
    if (v < 0 || v >= static_cast<int64_t>(kNames.size()))
      ctx.fail("primitive number " + std::to_string(v) + " is out of range 0..5");
    out = static_cast<PrimitiveType>(v);
    return;
  }
  ctx.fail(std::string("expected a primitive name or number, got ") + jsonTypeName(j));
}

void FieldCodec<PrimitiveType>::write(const PrimitiveType& v, nlohmann::json& out) {
  const char* n = primitiveName(v);
  // A type outside the table is written as its number, since a null name cannot become a JSON
  // string.
  out = n ? nlohmann::json(n) : nlohmann::json(static_cast<int>(v));
}

REGISTER_COMPONENT(MeshRenderer, Component) {
  t.field("primitive", &MeshRenderer::primitive)
      .field("color", &MeshRenderer::color)
      .field("texture", &MeshRenderer::textureName)
      .field("castShadows", &MeshRenderer::castShadows)
      .field("model", &MeshRenderer::model)
      .field("material", &MeshRenderer::material);
}

}  // namespace platform
