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
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return nullptr;
  if (!j.is_string()) ctx.fail(std::string("expected a picture file name, got ") + jsonTypeName(j));
  std::string name = j.get<std::string>();
  std::string path = ctx.world ? ctx.world->assetPath(name) : name;
  std::ifstream in(path, std::ios::binary);
  if (!in) ctx.fail("picture '" + name + "': file not found");
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto texture = std::make_shared<Texture>();
  MediaStatus status = texture->loadImage(bytes);
  if (!status) ctx.fail("picture '" + name + "': " + status.error());
  return texture;
}

}  // namespace

void FieldCodec<std::shared_ptr<Texture>>::read(const nlohmann::json& j, std::shared_ptr<Texture>& out,
                                                const LoadContext& ctx) {
  out = readPicture(j, ctx);
}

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
  SpriteRect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  auto sprite = Sprite::create(texture, whole, {0.5f, 0.5f});
  if (!sprite) ctx.fail("picture '" + j.get<std::string>() + "': " + sprite.error());
  out = sprite.value();
}

void FieldCodec<std::shared_ptr<Sprite>>::write(const std::shared_ptr<Sprite>& s, nlohmann::json& out) {
  if (!s) out = nullptr;
  else out = {{"width", s->rect().width}, {"height", s->rect().height}};
}

}  // namespace platform
