/*
 * Converts animation clips to and from JSON, using one table to map wrap mode names in both
 * directions. Reading checks the object and its name first, then walks the keys, so an unknown key
 * is reported as an error instead of being ignored. The reader relies on ctx.fail not returning:
 * for example, it dereferences the parsed mode straight after the check.
 */
#include "platform/anim/animation_clip.h"

#include <array>

#include <nlohmann/json.hpp>

namespace platform {

namespace {
struct NamedMode {
  std::string_view name;
  WrapMode mode;
};
// Lookup by mode takes the first match, so Once must stay ahead of Clamp: a clip read as Clamp is
// written back as Once.
constexpr std::array<NamedMode, 6> kModes = {{{"Default", WrapMode::Default},
                                              {"Once", WrapMode::Once},
                                              {"Clamp", WrapMode::Once},
                                              {"Loop", WrapMode::Loop},
                                              {"PingPong", WrapMode::PingPong},
                                              {"ClampForever", WrapMode::ClampForever}}};
}  // namespace

std::optional<WrapMode> wrapModeFromName(std::string_view name) {
  for (auto& m : kModes)
    if (m.name == name) return m.mode;
  return std::nullopt;
}

std::string_view wrapModeName(WrapMode mode) {
  for (auto& m : kModes)
    if (m.mode == mode) return m.name;
  return "Default";
}

void FieldCodec<AnimationClip>::read(const nlohmann::json& j, AnimationClip& out, const LoadContext& ctx) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    ctx.fail("a clip is {\"name\": ..., \"length\": seconds}");
  // Clearing first gives keys absent from the JSON their defaults, not values left from an earlier
  // read.
  out = {};
  out.name = j["name"].get<std::string>();
  for (auto& [key, value] : j.items()) {
    std::string where = "clip '" + out.name + "': ";
    if (key == "name") continue;
    if (key == "length" || key == "frameRate") {
      // A length of 0 is accepted, but a frameRate of 0 is not.
      if (!value.is_number() || value.get<double>() < 0 || (key == "frameRate" && value.get<double>() == 0))
        ctx.fail(where + key + ": expected a positive number");
      (key == "length" ? out.length : out.frameRate) = value.get<float>();
    } else if (key == "wrapMode") {
      auto mode = value.is_string() ? wrapModeFromName(value.get<std::string>()) : std::nullopt;
      if (!mode) ctx.fail(where + "wrapMode: expected Once, Loop, PingPong, ClampForever or Default");
      out.wrapMode = *mode;
    } else if (key == "keys") {
      Keyframes::read(value, out.keys, ctx, where);
    } else {
      ctx.fail(where + "unknown key '" + key + "'");
    }
  }
}

void FieldCodec<AnimationClip>::write(const AnimationClip& c, nlohmann::json& out) {
  out = {{"name", c.name},
         {"length", c.length},
         {"frameRate", c.frameRate},
         {"wrapMode", std::string(wrapModeName(c.wrapMode))}};
  if (!c.keys.empty()) out["keys"] = c.keys.write();
}

}  // namespace platform
