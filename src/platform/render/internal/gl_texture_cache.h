#pragma once
// GL textures for the pictures the scene and the UI draw: Textures (uploaded again when their
// version changes) and picture files under the assets folder named by mesh renderers (decoded
// once; a file that cannot be read is logged once and drawn untextured). Textures no longer
// drawn for a while are released.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Texture;
class World;

class GlTextureCache {
 public:
  explicit GlTextureCache(World& world) : world_(world) {}
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The GL name of the texture, uploaded when new or changed; 0 for none or an empty picture.
  unsigned get(const std::shared_ptr<Texture>& texture);
  // A picture file under the assets folder; 0 when it cannot be read.
  unsigned getFile(std::string_view assetPath);
  // Once a frame: textures not drawn in the last few hundred frames are released.
  void endFrame();

 private:
  struct Entry {
    unsigned name = 0;
    uint64_t version = 0;
    int64_t lastUsed = 0;
    std::weak_ptr<Texture> owner;  // a new texture at the same address is not this one
  };
  unsigned upload(const Texture& texture, unsigned existing);

  World& world_;
  std::unordered_map<const Texture*, Entry> textures_;
  std::unordered_map<std::string, std::shared_ptr<Texture>> files_;
  std::unordered_map<std::string, bool> failed_;
  int64_t frame_ = 0;
};

}  // namespace platform
