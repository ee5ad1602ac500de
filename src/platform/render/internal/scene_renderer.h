#pragma once
// Draws the loaded scenes from the main camera: a sky that fades to a hazy horizon, then the
// active mesh renderers (primitives or models, plain or with a surface material), lit by the sun
// (the first directional light) with a hemisphere ambient term and real-time shadows from a
// shadow map around the camera, and faded into the horizon colour with distance. Vehicles on
// wheel colliders get a wheel drawn at each collider's pose (turning and steering with it).
// With no camera on (a story camera switched off with its story, before the result panel) the
// scene is drawn from the last camera shown while that camera's object still exists; with none
// at all only the background is cleared. Opaque shapes are drawn first;
// translucent ones (colour alpha below 1) after them, farthest first and without writing depth.
//
// Also draws the scene from straight above into a texture (the minimap).
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/object.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"
#include "platform/render/model_mesh.h"

namespace platform {

class Camera;
class World;
class GlTextureCache;
class GameObject;
class WheelCollider;
class SceneShaders;
struct ShapeProgram;
enum class SurfaceMaterial;

class SceneRenderer {
 public:
  SceneRenderer(World& world, GlTextureCache& textures);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears and draws into the current framebuffer of width x height pixels.
  void render(int width, int height);
  // The clear alone: the shown camera's background, or a dark blue when no camera is on (between
  // a story's end and its result panel). Returns the camera.
  static Camera* clearScreen(World& world, int width, int height);
  // Whether the loaded scenes have anything for render() beyond the clear: a mesh, a wheel or a
  // sun seen by a camera. Screens of UI alone never need the renderer made.
  static bool hasContent(World& world);
  // The camera the scene is drawn from: the one shown, else the last one shown while its
  // object exists; null when there is none.
  Camera* viewCamera();
  // The scene seen from above, centred on `centre`, `halfExtent` metres to each side, with
  // `up` (a world direction in the ground plane) at the top, into a square texture of `size`
  // pixels; returns its GL name (0 before the first call). Uses the shapes gathered by the last
  // render().
  unsigned renderTopDown(Vector3 centre, float halfExtent, Vector3 up, int size);
  int drawnLastFrame() const { return drawn_; }
  // The time the last whole frame took to draw. While frames stay slower than about 50 a second
  // the shadows are left out (a software renderer keeps its frame rate), and they come back once
  // frames are fast again; true when that changed with this frame.
  bool noteFrameSeconds(double seconds);
  bool shadowsOn() const { return !reduced_; }

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0;
    int count = 0;
    Vector3 centre{};  // of a sphere around it, in its own frame
    float radius = 0;
    Vector3 half{};  // half its size along each axis
  };
  struct Item {
    const MeshRenderer* renderer;
    const Mesh* mesh;
    Matrix4x4 model;
    Vector3 scale;  // the object's world scale, for surface markings in metres
    SurfaceMaterial material;
    unsigned texture;  // its picture's GL name, 0 for none
    float distance;    // from the camera, squared
    Vector3 centre;    // of a sphere around it, in the world
    float radius;
  };
  struct Lighting {
    Vector3 direction;  // the sun shines along it
    Vector3 color;
    Vector3 ambient;
  };
  struct Frame {
    Matrix4x4 viewProj;
    Vector3 eye;
    Vector3 fogColor;
    float fogDensity;
    bool shadows;
  };
  void gather();
  void addWheel(const WheelCollider& wheel);
  const Mesh* meshFor(const MeshRenderer& r);
  const Mesh* model(const std::string& name);
  Mesh upload(const ModelVertex* vertices, int count);
  void shadowPass(const Matrix4x4& lightViewProj);
  void drawItems(const Frame& frame);
  void drawItem(const Frame& frame, const Item& item);
  void drawSky(const Matrix4x4& viewProj, Vector3 eye, Vector3 horizon, Vector3 zenith, Vector3 sunDir);

  World& world_;
  GlTextureCache& textures_;
  std::unique_ptr<SceneShaders> shaders_;
  ShapeProgram* current_ = nullptr;  // in use in the pass being drawn
  long pass_ = 0;                    // counts the passes drawn with the shape programs
  unsigned boundPicture_ = 0;
  Lighting light_{};
  int sInvViewProj_ = -1, sEye_ = -1, sHorizon_ = -1, sZenith_ = -1, sSun_ = -1;
  std::array<Mesh, 6> meshes_{};
  std::unordered_map<std::string, Mesh> models_;  // by name; a model that failed has count 0
  Mesh wheel_{};
  unsigned skyVao_ = 0;
  unsigned shadowFbo_ = 0, shadowTex_ = 0;
  unsigned grassTex_ = 0, grainTex_ = 0;
  unsigned mapFbo_ = 0, mapTex_ = 0, mapDepth_ = 0;
  int mapSize_ = 0;
  int drawn_ = 0;
  std::vector<Item> opaque_;  // kept between frames: their capacity is reused
  std::vector<Item> translucent_;
  Vector3 eye_;
  Ref<Camera> lastCamera_;  // the camera last shown, kept to draw from when none is on
  Vector3 horizon_{0.75f, 0.85f, 0.95f};
  bool lit_ = false;
  Matrix4x4 lightViewProj_;  // of the shadow map as last drawn
  Vector3 shadowFocus_{1e9f, 0, 0};
  long shadowFrame_ = 0;
  bool shadowValid_ = false;
  double frameSeconds_ = 0;  // a running average of noteFrameSeconds
  int slowFrames_ = 0;
  bool reduced_ = false;
};

}  // namespace platform
