/*
 * Loads the textures and sprites that component fields name by picture file, and writes them back
 * as their size. Both readers go through readPicture; the sprite reader then adds the border and
 * scale from an optional meta file beside the picture. Errors go to the load context with the
 * picture's name, and the code after each such call relies on it not returning.
 */
#include "platform/ui/picture_codecs.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"

namespace platform {

namespace {

// The named picture, or null for none.
std::shared_ptr<Texture> readPicture(const nlohmann::json& j, const LoadContext& ctx) {
  // Null and an empty name both mean no picture, which is not an error.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return nullptr;
  if (!j.is_string()) ctx.fail(std::string("expected a picture file name, got ") + jsonTypeName(j));
  std::string name = j.get<std::string>();
  // Without a world there is no assets folder to resolve against, so the name is used as a path as
  // it stands.
  std::string path = ctx.world ? ctx.world->assetPath(name) : name;
  std::ifstream in(path, std::ios::binary);
  if (!in) ctx.fail("picture '" + name + "': file not found");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto texture = std::make_shared<Texture>();
  MediaStatus status = texture->loadImage(bytes);
  if (!status) ctx.fail("picture '" + name + "': " + status.error());
  return texture;
}

// The defaults here apply when there is no meta file, or when it leaves a key out.
struct SpriteMeta {
  SpriteBorder border;
  float pixelsPerUnit = 100;
  std::string file;  // the meta file read, if any
};

// The meta file beside the picture, if there is one.
SpriteMeta readMeta(const std::string& name, const LoadContext& ctx) {
  SpriteMeta meta;
  // The suffix is added to the full name: "a.png" has "a.png.meta.json".
  const std::string metaName = name + ".meta.json";
  std::ifstream in(ctx.world ? ctx.world->assetPath(metaName) : metaName);
  if (!in) return meta;
  meta.file = metaName;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fail = [&](const std::string& why) { ctx.fail("picture '" + name + "': " + metaName + ": " + why); };
  // Parsing without exceptions yields a discarded value on bad text, so the error can name both
  // the picture and its meta file.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) fail("is not a JSON object");
  for (const auto& [key, value] : doc.items()) {
    if (key == "border") {
      if (!value.is_array() || value.size() != 4) fail("\"border\" must be [left, bottom, right, top]");
      float sides[4];
      for (size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number()) fail("\"border\" must hold four numbers of pixels");
        sides[i] = value[i].get<float>();
      }
      meta.border = {sides[0], sides[1], sides[2], sides[3]};
    } else if (key == "pixelsPerUnit") {
      if (!value.is_number()) fail("\"pixelsPerUnit\" must be a number");
      meta.pixelsPerUnit = value.get<float>();
    } else if (key != "comment") {
      // Unknown keys are refused so that a misspelt one is noticed; "comment" is accepted and
      // ignored.
      fail("unknown key '" + key + "' (border, pixelsPerUnit)");
    }
  }
  return meta;
}

}  // namespace

void FieldCodec<std::shared_ptr<Texture>>::read(const nlohmann::json& j, std::shared_ptr<Texture>& out,
                                                const LoadContext& ctx) {
  out = readPicture(j, ctx);
}

// Writes an object with the size, or null, whereas read takes a file name.
void FieldCodec<std::shared_ptr<Texture>>::write(const std::shared_ptr<Texture>& t, nlohmann::json& out) {
  if (!t) out = nullptr;
  else out = {{"width", t->width()}, {"height", t->height()}};
}

void FieldCodec<std::shared_ptr<Sprite>>::read(const nlohmann::json& j, std::shared_ptr<Sprite>& out,
                                               const LoadContext& ctx) {
  auto texture = readPicture(j, ctx);
  if (!texture) {
    out = nullptr;
    return;
  }
  // A picture was loaded, so j is known to be a non-empty string here.
  const std::string name = j.get<std::string>();
  SpriteMeta meta = readMeta(name, ctx);
  // The sprite covers the whole texture, with its pivot at the centre.
  SpriteRect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  auto sprite = Sprite::create(texture, whole, {0.5f, 0.5f}, meta.pixelsPerUnit, meta.border);
  // Border and scale come from the meta file, so the message names that file too if one was read.
  if (!sprite) ctx.fail("picture '" + name + "': " + (meta.file.empty() ? "" : meta.file + ": ") + sprite.error());
  out = sprite.value();
}

void FieldCodec<std::shared_ptr<Sprite>>::write(const std::shared_ptr<Sprite>& s, nlohmann::json& out) {
  if (!s) out = nullptr;
  else out = {{"width", s->rect().width}, {"height", s->rect().height}};
}

}  // namespace platform
