#pragma once
// A keyframed clip as the scene describes it: {"name": "Take 001", "length": 20,
// "frameRate": 24, "wrapMode": "Once", "keys": [...]} (the keys: keyframes.h).
#include <string>

#include "platform/anim/keyframes.h"
#include "platform/anim/wrap_mode.h"
#include "platform/core/field_codec.h"

namespace platform {

struct AnimationClip {
  std::string name;
  float length = 1;      // seconds
  float frameRate = 24;  // frames per second
  WrapMode wrapMode = WrapMode::Default;
  Keyframes keys{};
};

template <>
struct FieldCodec<AnimationClip> {
  static void read(const nlohmann::json& j, AnimationClip& out, const LoadContext& ctx);
  static void write(const AnimationClip& c, nlohmann::json& out);
};

}  // namespace platform
