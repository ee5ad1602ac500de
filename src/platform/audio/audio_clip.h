#pragma once
// A sound: its name and its length in seconds (from assets/audio.json). Scene fields name clips;
// the clip itself is shared by every source that plays it.
#include <memory>
#include <string>

#include "platform/core/field_codec.h"

namespace platform {

struct AudioClip {
  std::string name;
  double length = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// A clip name (looked up in the world's AudioClips) or null for none.
template <>
struct FieldCodec<AudioClipRef> {
  static void read(const nlohmann::json& j, AudioClipRef& out, const LoadContext& ctx);
  static void write(const AudioClipRef& clip, nlohmann::json& out);
};

}  // namespace platform
