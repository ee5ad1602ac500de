/*
 * Draws the 3D scene with OpenGL. render() picks a camera, clears the screen, has gather() turn
 * active mesh renderers and wheels into sorted lists, refreshes the shadow map when due, then
 * draws the sky, the opaque items and the translucent ones. The lists, light and horizon colour
 * stay in members, so renderTopDown() can draw the same items again into a map texture and has to
 * run after render(). drawItems() numbers its passes, which lets drawItem() send shared uniforms
 * once per program and pass. noteFrameSeconds() turns shadows off while frames stay slow.
 */
#include "platform/render/internal/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/core/camera.h"
#include "platform/core/light.h"
#include "platform/core/world.h"
#include "platform/math/matrix4x4.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/internal/gl.h"
#include "platform/render/internal/gl_texture_cache.h"
#include "platform/render/internal/scene_shaders.h"
#include "platform/render/model_mesh.h"
#include "platform/render/primitive_mesh.h"

namespace platform {

namespace {

constexpr int kShadowSize = 1024;
constexpr int kSurfaceSize = 256;
constexpr float kShadowRadius = 48;  // metres around the point the camera looks at

// Any other name, the empty one included, becomes Plain. Plain also marks an item as a shape
// rather than ground: gather() orders it by distance and shadowPass() lets it cast.
SurfaceMaterial materialOf(const std::string& name) {
  if (name == "grass") return SurfaceMaterial::Grass;
  if (name == "asphalt") return SurfaceMaterial::Asphalt;
  if (name == "runway") return SurfaceMaterial::Runway;
  if (name == "concrete") return SurfaceMaterial::Concrete;
  return SurfaceMaterial::Plain;
}

// Inverse transpose of the upper 3x3 of m, column-major, for normals.
void normalMatrix(const Matrix4x4& m, float out[9]) {
  // Normals need this matrix to stay perpendicular under uneven scale: where x is stretched by 2,
  // the x part of a normal is halved.
  Matrix4x4 inv = m.inverse().transpose();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv(r, c);
}

// OpenGL orthographic projection of the box [-h, h] x [-h, h] x [near, far] in front of the eye.
Matrix4x4 ortho(float h, float near, float far) {
  // The entries not set here come from the default matrix, which must be the identity for w to
  // stay 1. With near 1 and far 320, z = -1 maps to -1 and z = -320 maps to 1.
  Matrix4x4 r;
  r(0, 0) = 1 / h;
  r(1, 1) = 1 / h;
  r(2, 2) = -2 / (far - near);
  r(2, 3) = -(far + near) / (far - near);
  return r;
}

// Tiling value noise on a square of `size` texels with `cells` lattice cells across.
float tileNoise(int x, int y, int size, int cells, unsigned seed) {
  // Wrapping the indices makes the cell after the last one equal to the first, so the texture
  // repeats without a seam. The second modulo brings negative indices back into range.
  auto lattice = [&](int i, int j) {
    unsigned h = static_cast<unsigned>((i % cells + cells) % cells) * 73856093u ^
                 static_cast<unsigned>((j % cells + cells) % cells) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
  };
  // With 256 texels and 64 cells a cell spans 4 texels: x = 6 gives fx = 1.5, so cell 1 and u =
  // 0.5.
  float fx = static_cast<float>(x) * static_cast<float>(cells) / static_cast<float>(size);
  float fy = static_cast<float>(y) * static_cast<float>(cells) / static_cast<float>(size);
  int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
  float u = fx - static_cast<float>(i), v = fy - static_cast<float>(j);
  // This easing has zero slope at 0 and 1, so no creases show along the cell borders. For example,
  // 0.25 becomes 0.156.
  u = u * u * (3 - 2 * u);
  v = v * v * (3 - 2 * v);
  float a = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * u;
  float b = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * u;
  return a + (b - a) * v;
}

unsigned surfaceTexture(bool grass) {
  std::vector<unsigned char> px(static_cast<size_t>(kSurfaceSize) * kSurfaceSize * 4);
  for (int y = 0; y < kSurfaceSize; ++y)
    for (int x = 0; x < kSurfaceSize; ++x) {
      unsigned char* p = &px[(static_cast<size_t>(y) * kSurfaceSize + static_cast<size_t>(x)) * 4];
      float fine = tileNoise(x, y, kSurfaceSize, 64, 1), mid = tileNoise(x, y, kSurfaceSize, 16, 2),
            slow = tileNoise(x, y, kSurfaceSize, 4, 3);
      auto byte = [](float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
      if (grass) {
        // Both noises lie in 0 to 1, so k ends up between 0 and 0.9, and green between 0.47 and
        // about 0.6.
        float k = std::clamp(mid * 0.6f + fine * 0.4f - 0.1f, 0.0f, 1.0f);
        p[0] = byte(0.31f + k * 0.15f);
        p[1] = byte(0.47f + k * 0.14f);
        p[2] = byte(0.2f + k * 0.08f);
        p[3] = byte(slow * 0.7f + mid * 0.3f);
      } else {
        p[0] = byte(fine);
        p[1] = byte(mid);
        p[2] = byte(slow);
        p[3] = 255;
      }
    }
  unsigned tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSurfaceSize, kSurfaceSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // The minifying filter below reads mipmap levels, so they must exist or the texture would be
  // incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return tex;
}

// Whether a sphere lies at least partly inside the clip volume of viewProj.
bool visible(const Matrix4x4& vp, Vector3 c, float radius) {
  // Takes the six clip planes from the matrix as its last row plus or minus one of the first
  // three: left and right, bottom and top, near and far. Dividing by the normal's length gives a
  // true distance, so the sphere is rejected once its centre lies more than a radius outside one
  // plane. A sphere near a corner may pass although it is outside, which costs a draw but hides
  // nothing.
  for (int plane = 0; plane < 6; ++plane) {
    int row = plane / 2;
    float sign = plane % 2 == 0 ? 1.0f : -1.0f;
    float a = vp(3, 0) + sign * vp(row, 0), b = vp(3, 1) + sign * vp(row, 1), cc = vp(3, 2) + sign * vp(row, 2),
          d = vp(3, 3) + sign * vp(row, 3);
    float len = std::sqrt(a * a + b * b + cc * cc);
    if (len <= 0) continue;
    if ((a * c.x + b * c.y + cc * c.z + d) / len < -radius) return false;
  }
  return true;
}

ModelVertex fromPrimitive(const MeshVertex& v) {
  ModelVertex out{};
  std::copy(v.position, v.position + 3, out.position);
  std::copy(v.normal, v.normal + 3, out.normal);
  std::copy(v.uv, v.uv + 2, out.uv);
  out.color[0] = out.color[1] = out.color[2] = out.color[3] = 1;
  return out;
}

// A tyre with its rim and hub, diameter 1 across y-z, its axle along x.
const char* kWheelModel = R"({"parts": [
  {"shape": "cylinder", "size": [1, 0.32, 1], "rotation": [0, 0, 90], "color": [0.07, 0.07, 0.08]},
  {"shape": "cylinder", "size": [0.62, 0.34, 0.62], "rotation": [0, 0, 90], "color": [0.72, 0.74, 0.78]},
  {"shape": "box", "size": [0.35, 0.12, 0.5], "color": [0.45, 0.46, 0.5]},
  {"shape": "cylinder", "size": [0.2, 0.36, 0.2], "rotation": [0, 0, 90], "color": [0.3, 0.3, 0.33]}]})";

}  // namespace

// Needs a current GL context, because the textures, meshes and framebuffer are created right here.
SceneRenderer::SceneRenderer(World& world, GlTextureCache& textures)
    : world_(world), textures_(textures), shaders_(std::make_unique<SceneShaders>()) {
  grassTex_ = surfaceTexture(true);
  grainTex_ = surfaceTexture(false);
  sInvViewProj_ = shaders_->skyUniform("uInvViewProj");
  sEye_ = shaders_->skyUniform("uEye");
  sHorizon_ = shaders_->skyUniform("uHorizon");
  sZenith_ = shaders_->skyUniform("uZenith");
  sSun_ = shaders_->skyUniform("uSun");

  for (size_t i = 0; i < meshes_.size(); ++i) {
    // The array index doubles as the PrimitiveType value, and meshFor() relies on the same
    // numbering.
    std::vector<MeshVertex> v = buildPrimitive(static_cast<PrimitiveType>(i));
    std::vector<ModelVertex> m;
    m.reserve(v.size());
    for (const MeshVertex& p : v) m.push_back(fromPrimitive(p));
    meshes_[i] = upload(m.data(), static_cast<int>(m.size()));
  }
  ModelMesh wheel;
  std::string error;
  // If the model cannot be built, wheel_ gets no vertices and addWheel() leaves at its count
  // check.
  if (buildModel(kWheelModel, wheel, error))
    wheel_ = upload(wheel.vertices.data(), static_cast<int>(wheel.vertices.size()));
  // Has no buffers attached. Core profile GL still requires a bound vertex array for a draw call,
  // even for one without vertex input.
  glGenVertexArrays(1, &skyVao_);

  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Outside the map: the far depth, so lit.
  const float far[4] = {1, 1, 1, 1};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
  // Sampling returns the outcome of a depth comparison instead of the stored depth. The border
  // depth of 1 passes it for any reference up to 1.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  // The framebuffer has depth but no colour attachment, so colour drawing and reading are switched
  // off.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &shadowFbo_);
    // Zero stands for "no shadows" from here on: render() checks it before the shadow pass and
    // when it fills the frame's shadow flag.
    shadowFbo_ = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
  opaque_.reserve(1024);
  translucent_.reserve(256);
}

SceneRenderer::~SceneRenderer() {
  auto drop = [](Mesh& m) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  };
  for (Mesh& m : meshes_) drop(m);
  for (auto& [name, m] : models_) drop(m);
  drop(wheel_);
  glDeleteVertexArrays(1, &skyVao_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  glDeleteTextures(1, &shadowTex_);
  glDeleteTextures(1, &grassTex_);
  glDeleteTextures(1, &grainTex_);
  // The three map objects are created together in renderTopDown(), so one check covers them all.
  if (mapFbo_) {
    glDeleteFramebuffers(1, &mapFbo_);
    glDeleteTextures(1, &mapTex_);
    glDeleteRenderbuffers(1, &mapDepth_);
  }
}

// The caller takes over the buffer and vertex array, which the destructor deletes for the meshes
// stored in members.
SceneRenderer::Mesh SceneRenderer::upload(const ModelVertex* vertices, int count) {
  Mesh m;
  // A sphere around the vertices, for culling.
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (int i = 0; i < count; ++i) {
    const float* p = vertices[i].position;
    lo = {std::min(lo.x, p[0]), std::min(lo.y, p[1]), std::min(lo.z, p[2])};
    hi = {std::max(hi.x, p[0]), std::max(hi.y, p[1]), std::max(hi.z, p[2])};
  }
  // Without vertices the bounds would still hold their inverted start values. Otherwise the radius
  // is half the box diagonal: a cube of side 1 gets 0.866.
  if (count > 0) {
    m.centre = (lo + hi) * 0.5f;
    m.radius = (hi - lo).magnitude() * 0.5f;
    m.half = (hi - lo) * 0.5f;
  }
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * static_cast<GLsizeiptr>(sizeof(ModelVertex)), vertices,
               GL_STATIC_DRAW);
  auto attrib = [](unsigned index, int size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(ModelVertex), reinterpret_cast<void*>(offset));
  };
  // The vertex array records these bindings, so a draw later needs nothing but the array bound.
  // The numbers 0 to 4 must match the input locations in the shaders.
  attrib(0, 3, offsetof(ModelVertex, position));
  attrib(1, 3, offsetof(ModelVertex, normal));
  attrib(2, 2, offsetof(ModelVertex, uv));
  attrib(3, 4, offsetof(ModelVertex, color));
  attrib(4, 1, offsetof(ModelVertex, finish));
  glBindVertexArray(0);
  m.count = count;
  return m;
}

const SceneRenderer::Mesh* SceneRenderer::model(const std::string& name) {
  auto it = models_.find(name);
  if (it == models_.end()) {
    // Built once, on first sight; a missing or broken model is logged once and drawn as its primitive.
    std::string path = world_.assetPath("models/" + name + ".model.json");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ModelMesh built;
    std::string error;
    Mesh mesh;
    if (!in) error = "cannot be read";
    if (error.empty() && buildModel(text.str(), built, error))
      mesh = upload(built.vertices.data(), static_cast<int>(built.vertices.size()));
    else world_.log().warning("model '" + name + "' (" + path + ") " + error + "; drawn as its primitive");
    // A failure is stored too, as a mesh with count 0, which is what prevents another attempt.
    // Items may keep pointers to these meshes, because an unordered_map does not move its elements
    // when it grows.
    it = models_.emplace(name, mesh).first;
  }
  return it->second.count > 0 ? &it->second : nullptr;
}

// Falls back to the primitive when the model is missing, and returns null for a primitive value
// beyond the table, which gather() skips.
const SceneRenderer::Mesh* SceneRenderer::meshFor(const MeshRenderer& r) {
  if (!r.model.empty())
    if (const Mesh* m = model(r.model)) return m;
  auto index = static_cast<size_t>(r.primitive);
  return index < meshes_.size() ? &meshes_[index] : nullptr;
}

void SceneRenderer::addWheel(const WheelCollider& w) {
  if (!wheel_.count || w.destroyed() || !w.enabled()) return;
  const GameObject& g = w.gameObject();
  // Wheels that have a shape of their own (a tyre below them) draw that; those the drive made on
  // the vehicle's body get one here.
  if (!g.getComponent<Rigidbody>() && g.getComponentInChildren<MeshRenderer>()) return;
  Vector3 position;
  Quaternion rotation;
  w.getWorldPose(position, rotation);
  // The wheel model has diameter 1, so the scale is the diameter itself. The radius floor of 0.05
  // keeps it at 0.1 or more.
  float d = std::max(w.radius, 0.05f) * 2;
  // With no renderer, drawItem() uses white and shadowPass() lets the wheel cast. The last value,
  // d, is the culling radius and exceeds the roughly 0.73 d that the model needs.
  Item item{nullptr,
            &wheel_,
            Matrix4x4::trs(position, rotation, {d, d, d}),
            {d, d, d},
            SurfaceMaterial::Plain,
            0,
            (position - eye_).sqrMagnitude(),
            position,
            d};
  opaque_.push_back(item);
}

// Reads eye_ for the distances, so render() has to set it before this call.
void SceneRenderer::gather() {
  opaque_.clear();
  translucent_.clear();
  world_.forEachObject([this](GameObject& g) {
    if (!g.activeInHierarchy()) return;
    for (const auto& c : g.components()) {
      Component* comp = c.get();
      if (auto* w = dynamic_cast<WheelCollider*>(comp)) {
        addWheel(*w);
        continue;
      }
      auto* r = dynamic_cast<MeshRenderer*>(comp);
      if (!r || r->destroyed() || !r->enabled()) continue;
      const Mesh* mesh = meshFor(*r);
      if (!mesh) continue;
      const Transform& t = g.transform();
      Matrix4x4 m = t.localToWorldMatrix();
      Vector3 scale = t.lossyScale();
      Vector3 centre = m.multiplyPoint3x4(mesh->centre);
      // The largest axis keeps the sphere around the shape under uneven or mirrored scale: (1, -3,
      // 2) turns a radius of 0.5 into 1.5.
      float k = std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
      // Looked up before any culling, so the textures of shapes outside the view also count as
      // used in the cache.
      unsigned texture = r->texture ? textures_.get(r->texture) : textures_.getFile(r->textureName);
      Item item{r,
                mesh,
                m,
                scale,
                materialOf(r->material),
                texture,
                (t.position() - eye_).sqrMagnitude(),
                centre,
                mesh->radius * k};
      if (r->color.a < 1) translucent_.push_back(item);
      else opaque_.push_back(item);
    }
  });
  // Surfaces (the ground, roads) after the shapes, and the shapes nearest first: what stands in
  // front hides pixels before they are shaded. The surfaces keep their order from frame to
  // frame, so that where two roads overlap the same one stays on top.
  auto shapesEnd = std::partition(opaque_.begin(), opaque_.end(),
                                  [](const Item& i) { return i.material == SurfaceMaterial::Plain; });
  std::sort(opaque_.begin(), shapesEnd, [](const Item& a, const Item& b) { return a.distance < b.distance; });
  // Blending mixes with what is already there, so the farthest comes first. Squared distances give
  // the same order as real ones and save the root.
  std::sort(translucent_.begin(), translucent_.end(),
            [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

// Leaves the viewport at the size of the shadow map, so the caller has to set its own again.
void SceneRenderer::shadowPass(const Matrix4x4& lightViewProj) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glUseProgram(shaders_->depth());
  glUniformMatrix4fv(shaders_->depthViewProj(), 1, GL_FALSE, lightViewProj.m);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light. Without it, rounding would make lit
  // faces shadow themselves in stripes.
  glPolygonOffset(2.0f, 4.0f);
  for (const Item& item : opaque_) {
    // Ground surfaces do not cast, and translucent items are not in this list at all.
    if (item.renderer && (!item.renderer->castShadows || item.material != SurfaceMaterial::Plain)) continue;
    if (!visible(lightViewProj, item.centre, item.radius)) continue;
    glUniformMatrix4fv(shaders_->depthModel(), 1, GL_FALSE, item.model.m);
    glBindVertexArray(item.mesh->vao);
    glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::drawItem(const Frame& f, const Item& item) {
  ShapeProgram& p = shaders_->shape(item.material, item.texture != 0, f.shadows);
  if (&p != current_) {
    glUseProgram(p.id);
    current_ = &p;
  }
  // GL keeps uniform values per program, so a program that carries this pass number already has
  // the shared values, even after others were used in between.
  if (p.pass != pass_) {
    // The uniforms every shape of this pass shares.
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, f.viewProj.m);
    glUniform3f(p.eye, f.eye.x, f.eye.y, f.eye.z);
    glUniform3f(p.fogColor, f.fogColor.x, f.fogColor.y, f.fogColor.z);
    glUniform1f(p.fogK, f.fogDensity * f.fogDensity);
    glUniform3f(p.lightDir, light_.direction.x, light_.direction.y, light_.direction.z);
    glUniform3f(p.lightColor, light_.color.x, light_.color.y, light_.color.z);
    glUniform3f(p.ambient, light_.ambient.x, light_.ambient.y, light_.ambient.z);
    glUniformMatrix4fv(p.lightViewProj, 1, GL_FALSE, lightViewProj_.m);
    p.pass = pass_;
  }
  float normal[9];
  normalMatrix(item.model, normal);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, item.model.m);
  glUniformMatrix3fv(p.normal, 1, GL_FALSE, normal);
  const MeshRenderer* r = item.renderer;
  Color c = r ? r->color : Color::white();
  glUniform4f(p.color, c.r, c.g, c.b, c.a);
  if (item.material != SurfaceMaterial::Plain) {
    glUniform3f(p.scale, item.scale.x, item.scale.y, item.scale.z);
    const Vector3& h = item.mesh->half;
    // Half the size along each axis after scaling: a half extent of 0.5 at scale 20 gives 10. The
    // absolute value keeps mirrored shapes positive.
    glUniform3f(p.half, h.x * std::fabs(item.scale.x), h.y * std::fabs(item.scale.y), h.z * std::fabs(item.scale.z));
  }
  if (item.texture && item.texture != boundPicture_) {
    glActiveTexture(GL_TEXTURE0 + SceneShaders::kPictureUnit);
    glBindTexture(GL_TEXTURE_2D, item.texture);
    boundPicture_ = item.texture;
  }
  glBindVertexArray(item.mesh->vao);
  glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
  ++drawn_;
}

void SceneRenderer::drawItems(const Frame& f) {
  // A new number makes the shared uniforms of all programs stale. The cached program and picture
  // are reset as well, since other code may have bound something else since the last pass.
  ++pass_;
  current_ = nullptr;
  boundPicture_ = 0;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0 + SceneShaders::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glActiveTexture(GL_TEXTURE0 + SceneShaders::kGrassUnit);
  glBindTexture(GL_TEXTURE_2D, grassTex_);
  glActiveTexture(GL_TEXTURE0 + SceneShaders::kGrainUnit);
  glBindTexture(GL_TEXTURE_2D, grainTex_);
  for (const Item& item : opaque_)
    if (visible(f.viewProj, item.centre, item.radius)) drawItem(f, item);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Translucent items are still tested against the opaque depth but write none, so they cannot
  // hide one another.
  glDepthMask(GL_FALSE);
  for (const Item& item : translucent_)
    if (visible(f.viewProj, item.centre, item.radius)) drawItem(f, item);
  // glClear obeys the depth mask, so writing must be on again before the next depth clear.
  glDepthMask(GL_TRUE);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glUseProgram(0);
  current_ = nullptr;
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::drawSky(const Matrix4x4& viewProj, Vector3 eye, Vector3 horizon, Vector3 zenith, Vector3 sunDir) {
  // Without depth test and depth writes the sky fills the background and everything drawn later
  // covers it, so it has to come before drawItems().
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glUseProgram(shaders_->sky());
  Matrix4x4 inv = viewProj.inverse();
  glUniformMatrix4fv(sInvViewProj_, 1, GL_FALSE, inv.m);
  glUniform3f(sEye_, eye.x, eye.y, eye.z);
  glUniform3f(sHorizon_, horizon.x, horizon.y, horizon.z);
  glUniform3f(sZenith_, zenith.x, zenith.y, zenith.z);
  glUniform3f(sSun_, sunDir.x, sunDir.y, sunDir.z);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, kSkyVertices);
  glDepthMask(GL_TRUE);
}

// Remembers the camera being shown. When none is, it returns the remembered one, and render()
// handles a null result.
Camera* SceneRenderer::viewCamera() {
  Camera* camera = Camera::shown(world_);
  if (!camera) return lastCamera_.get();
  if (camera != lastCamera_.get()) lastCamera_ = camera;
  return camera;
}

// The camera's background, or a dark blue when there is no camera at all.
static Color clearTo(const Camera* camera, int width, int height) {
  glViewport(0, 0, width, height);
  Color bg = camera ? camera->backgroundColor : Color{0.07f, 0.1f, 0.17f, 1};
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return bg;
}

Camera* SceneRenderer::clearScreen(World& world, int width, int height) {
  Camera* camera = Camera::shown(world);
  clearTo(camera, width, height);
  return camera;
}

bool SceneRenderer::hasContent(World& world) {
  // Without a camera nothing counts as content. With one, a sun is enough, because render() then
  // draws a sky even for an empty scene.
  if (!Camera::shown(world)) return false;
  if (Light::sun(world)) return true;
  bool found = false;
  world.forEachObject([&found](GameObject& g) {
    // The walk cannot be ended early, so after the first hit the remaining visits return at once.
    if (found || !g.activeInHierarchy()) return;
    for (const auto& c : g.components()) {
      Component* comp = c.get();
      if (dynamic_cast<WheelCollider*>(comp) || dynamic_cast<MeshRenderer*>(comp)) found = true;
    }
  });
  return found;
}

void SceneRenderer::render(int width, int height) {
  drawn_ = 0;
  // With no camera on (a story's camera goes off with its story, before the result panel) the
  // view stays where that camera last looked.
  Camera* camera = viewCamera();
  Color bg = clearTo(camera, width, height);
  // Stays false if there is no camera, which makes renderTopDown() return the existing map instead
  // of drawing from empty lists.
  lit_ = false;
  opaque_.clear();
  translucent_.clear();
  if (!camera) return;

  Matrix4x4 viewProj =
      camera->projectionMatrix(height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f) *
      camera->viewMatrix();
  Vector3 lightDir{0.3f, -0.8f, 0.5f};
  Color lightColor{0.8f, 0.8f, 0.8f, 1};
  Light* sun = Light::sun(world_);
  if (sun) {
    lightDir = sun->direction();
    lightColor = sun->color * sun->intensity;
  }
  lightDir = lightDir.normalized();
  eye_ = camera->transform().position();
  Vector3 zenith{bg.r * 0.82f, bg.g * 0.86f, bg.b * 0.95f};
  // Moves red and green halfway to white, so 0.6 becomes 0.8. The same colour serves as fog, so
  // distant shapes fade into the horizon.
  horizon_ = {bg.r + (1 - bg.r) * 0.5f, bg.g + (1 - bg.g) * 0.5f, bg.b + (1 - bg.b) * 0.42f};
  gather();
  lit_ = true;
  // A scene with a sun is an outdoor one: a sky, distance haze and shadows.
  bool outdoor = sun != nullptr;
  if (outdoor && shadowFbo_ && !reduced_) {
    // The shadow map follows the camera; it is drawn again every other frame, or at once when
    // the camera has jumped.
    Vector3 focus = eye_ + camera->transform().forward() * (kShadowRadius * 0.6f);
    // The distance is squared, so a jump means that the focus moved more than 2 metres since the
    // map was last drawn.
    bool jumped = (focus - shadowFocus_).sqrMagnitude() > 4.0f;
    if (++shadowFrame_ % 2 == 0 || jumped || !shadowValid_) {
      // The light's eye sits 150 metres back from the focus, and the depth range of 1 to 320
      // reaches 170 metres beyond it. For a light within about 18 degrees of vertical another up
      // vector is used, because one parallel to the view direction gives no valid matrix.
      Matrix4x4 lightView = Matrix4x4::lookAt(focus - lightDir * 150.0f, focus,
                                              std::fabs(lightDir.y) > 0.95f ? Vector3::forward() : Vector3::up());
      // Kept in a member together with the map, so frames that reuse the map also reuse the matrix
      // it was drawn with.
      lightViewProj_ = ortho(kShadowRadius, 1, 320) * lightView;
      shadowFocus_ = focus;
      shadowPass(lightViewProj_);
      glViewport(0, 0, width, height);
      shadowValid_ = true;
    }
  } else {
    // Marks the map as outdated, so it is redrawn at once when shadows come back.
    shadowValid_ = false;
  }
  if (outdoor) drawSky(viewProj, eye_, horizon_, zenith, lightDir);

  light_ = {lightDir, {lightColor.r * 0.85f, lightColor.g * 0.85f, lightColor.b * 0.85f}, {0.42f, 0.43f, 0.46f}};
  // A far plane of 1000 gives a fog density of 0.0014. The floor of 100 limits the density to
  // 0.014.
  Frame f{viewProj, eye_, horizon_, outdoor ? 1.4f / std::max(camera->farClipPlane, 100.0f) : 0.0f,
          outdoor && shadowFbo_ != 0 && !reduced_};
  drawItems(f);
}

// Returns true when the shadow setting changed. The average moves 5% towards each new time, so a
// 100 ms frame after steady 16 ms ones lifts it to 20.2 ms and counts as slow once, but the next
// 16 ms frame brings it below 20 and resets the count. Shadows go off after 90 slow frames in a
// row and return below about 9.1 ms; the wide gap keeps them from flickering on and off.
bool SceneRenderer::noteFrameSeconds(double seconds) {
  frameSeconds_ += (seconds - frameSeconds_) * 0.05;
  bool was = reduced_;
  if (!reduced_) {
    slowFrames_ = frameSeconds_ > 1.0 / 50 ? slowFrames_ + 1 : 0;
    if (slowFrames_ >= 90) reduced_ = true;
  } else if (frameSeconds_ < 1.0 / 110) {
    // Without the shadow pass a frame must be well under the limit before it comes back.
    reduced_ = false;
    slowFrames_ = 0;
  }
  if (reduced_ != was) shadowValid_ = false;
  return reduced_ != was;
}

// The returned texture belongs to the renderer and is deleted when another size is requested, so
// callers should use the latest result rather than keep an old name.
unsigned SceneRenderer::renderTopDown(Vector3 centre, float halfExtent, Vector3 up, int size) {
  if (!lit_ || size <= 0) return mapTex_;
  if (size != mapSize_) {
    if (mapFbo_) {
      glDeleteFramebuffers(1, &mapFbo_);
      glDeleteTextures(1, &mapTex_);
      glDeleteRenderbuffers(1, &mapDepth_);
    }
    glGenTextures(1, &mapTex_);
    glBindTexture(GL_TEXTURE_2D, mapTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &mapDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, mapDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
    glGenFramebuffers(1, &mapFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, mapFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mapTex_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mapDepth_);
    mapSize_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, mapFbo_);
  // The viewport is still at the map's size on return, so whoever draws next sets its own.
  glViewport(0, 0, size, size);
  glClearColor(0.36f, 0.5f, 0.28f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The view looks straight down, so its up vector must be horizontal. An up of (0, 1, 0) leaves
  // nothing after flattening, and forward replaces it.
  Vector3 heading{up.x, 0, up.z};
  if (heading.sqrMagnitude() < 1e-6f) heading = Vector3::forward();
  Matrix4x4 view = Matrix4x4::lookAt(centre + Vector3{0, 300, 0}, centre, heading.normalized());
  // From 300 metres up, the range of 1 to 600 covers 299 metres above the centre to 300 below it.
  // Fog and shadows are off for the map.
  Frame f{ortho(halfExtent, 1, 600) * view, centre + Vector3{0, 300, 0}, horizon_, 0.0f, false};
  int drawn = drawn_;
  drawItems(f);
  // Puts the count back, so drawn_ reports the main view without the map's items.
  drawn_ = drawn;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return mapTex_;
}

}  // namespace platform
