/*
 * Maps pictures to GL texture names, uploading on first use and again when a picture's version
 * changes. Files are decoded into a Texture held by files_ and then take the same path through
 * get() as scene textures. A lookup stamps its entry with the current frame, and endFrame()
 * releases names by these stamps. The GL context must be current for all of this, the destructor
 * included.
 */
#include "platform/render/internal/gl_texture_cache.h"

#include <fstream>
#include <iterator>

#include "platform/core/world.h"
#include "platform/media/texture.h"
#include "platform/render/internal/gl.h"

namespace platform {

namespace {
constexpr int64_t kKeepFrames = 600;
}

GlTextureCache::~GlTextureCache() {
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.name);
}

unsigned GlTextureCache::upload(const Texture& texture, unsigned existing) {
  unsigned name = existing;
  if (!name) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows are stored from the top down; texture coordinates use v down from the top row as well.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels().data());
  GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  GLint wrap = texture.wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return name;
}

unsigned GlTextureCache::get(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return 0;
  Entry& e = textures_[texture.get()];
  bool same = !e.owner.expired() && e.owner.lock() == texture;
  // The key is a bare address, so an entry counts as a match only while its weak owner still is
  // this texture. Otherwise the GL name is kept and its contents are replaced.
  if (!e.name || !same || e.version != texture->version()) {
    e.name = upload(*texture, e.name);
    e.version = texture->version();
    e.owner = texture;
  }
  e.lastUsed = frame_;
  return e.name;
}

unsigned GlTextureCache::getFile(std::string_view assetPath) {
  if (assetPath.empty()) return 0;
  std::string key(assetPath);
  auto it = files_.find(key);
  if (it == files_.end()) {
    // A failed path is not tried again during the life of the cache, even if the file appears
    // later.
    if (failed_.count(key)) return 0;
    std::string path = world_.assetPath(assetPath);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Texture>();
    MediaStatus status = bytes.empty() ? MediaStatus(MediaError{"missing or empty file"}) : texture->loadImage(bytes);
    if (!status) {
      world_.log().warning("texture '" + key + "': " + status.error() + " (" + path + "); drawn without it");
      failed_[key] = true;
      return 0;
    }
    it = files_.emplace(key, std::move(texture)).first;
  }
  return get(it->second);
}

void GlTextureCache::endFrame() {
  ++frame_;
  // The sweep runs on multiples of 60, so a texture last used at frame 10 passes the limit at 611
  // and goes at 660.
  if (frame_ % 60 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames || it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.name);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
