#pragma once
// Scene fields holding pictures: null or "" is none; a text names a PNG or JPEG file under the
// assets folder, decoded when the scene loads (a sprite covers the whole picture, pivot at its
// centre). A missing or damaged file is a load error naming the file.
//
// A sprite's picture may have a meta file beside it, its name followed by ".meta.json":
// {"border": [left, bottom, right, top]} in pixels (what a sliced image keeps unstretched) and
// "pixelsPerUnit" (100 unless given). A meta file that cannot be read is a load error naming it.
#include <memory>

#include "platform/core/field_codec.h"
#include "platform/media/sprite.h"
#include "platform/media/texture.h"

namespace platform {

template <>
struct FieldCodec<std::shared_ptr<Texture>> {
  static void read(const nlohmann::json& j, std::shared_ptr<Texture>& out, const LoadContext& ctx);
  static void write(const std::shared_ptr<Texture>& t, nlohmann::json& out);
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
  static void read(const nlohmann::json& j, std::shared_ptr<Sprite>& out, const LoadContext& ctx);
  static void write(const std::shared_ptr<Sprite>& s, nlohmann::json& out);
};

}  // namespace platform
