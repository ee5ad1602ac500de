#pragma once
// Draws the active mesh renderers of the loaded scenes from the main camera, lit by the sun (the
// first directional light) and a fixed ambient term. Without a main camera only the background
// is cleared. Opaque shapes are drawn first; translucent ones (colour alpha below 1) after them,
// farthest first and without writing depth, so that what lies behind them shows through.
#include <array>
#include <vector>

#include "platform/core/mesh_renderer.h"
#include "platform/math/vector3.h"

namespace platform {

class World;
class GlTextureCache;
class GameObject;
struct Matrix4x4;

class SceneRenderer {
 public:
  SceneRenderer(World& world, GlTextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears and draws into the current framebuffer of width x height pixels.
  void render(int width, int height);
  int drawnLastFrame() const { return drawn_; }

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0;
    int count = 0;
  };
  struct Translucent {
    MeshRenderer* renderer;
    float distance;  // from the camera, squared
  };
  void drawRenderer(GameObject& object, MeshRenderer& renderer);

  World& world_;
  GlTextureCache& textures_;
  unsigned program_ = 0;
  int uModel_ = -1, uViewProj_ = -1, uNormal_ = -1, uColor_ = -1, uLightDir_ = -1, uLightColor_ = -1,
      uAmbient_ = -1, uTextured_ = -1, uTex_ = -1;
  std::array<Mesh, 6> meshes_{};
  unsigned white_ = 0;
  int drawn_ = 0;
  std::vector<Translucent> translucent_;  // kept between frames: its capacity is reused
  Vector3 eye_;                           // the camera's position this frame
};

}  // namespace platform
