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
#include "platform/render/model_mesh.h"
#include "platform/render/primitive_mesh.h"

namespace platform {

namespace {

constexpr int kShadowSize = 1024;
constexpr int kSurfaceSize = 256;
constexpr float kShadowRadius = 48;  // metres around the point the camera looks at

enum Material { kPlain = 0, kGrass = 1, kAsphalt = 2, kRunway = 3, kConcrete = 4 };

int materialOf(const std::string& name) {
  if (name.empty()) return kPlain;
  if (name == "grass") return kGrass;
  if (name == "asphalt") return kAsphalt;
  if (name == "runway") return kRunway;
  if (name == "concrete") return kConcrete;
  return kPlain;
}

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aFinish;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform mat3 uNormal;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vLocal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
flat out int vFinish;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vNormal = uNormal * aNormal;
  vWorld = world.xyz;
  vLocal = aPosition;
  vUv = aUv;
  vColor = aColor;
  vFinish = int(aFinish + 0.5);
  vShadow = uLightViewProj * world;
  gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec3 vLocal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
flat in int vFinish;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform int uTextured;
uniform int uMaterial;
uniform int uShadows;
uniform vec3 uScale;
uniform vec3 uHalf;  // half the shape's size in metres
uniform sampler2D uTex;
uniform sampler2DShadow uShadow;
uniform sampler2D uGrass;  // rgb: grass, tiling; a: a slow variation (dirt patches)
uniform sampler2D uGrain;  // r: fine grain, g: coarse grain
out vec4 fragColor;

float band(float x, float centre, float width) { return step(abs(x - centre), width); }

vec3 surface(vec3 base, vec3 n) {
  vec3 m = vLocal * uScale;  // metres along the shape's own axes
  float top = step(0.5, n.y);
  if (uMaterial == 1) {
    vec3 g = texture(uGrass, vWorld.xz * 0.09).rgb;
    float patchy = texture(uGrass, vWorld.xz * 0.006).a;
    return mix(g, vec3(0.52, 0.47, 0.33), smoothstep(0.62, 0.85, patchy) * 0.55);
  }
  if (uMaterial == 2 || uMaterial == 3) {
    vec2 grain = texture(uGrain, vWorld.xz * 0.25).rg;
    vec3 asphalt = vec3(0.2, 0.205, 0.22) + grain.r * 0.06 + grain.g * 0.04;
    float halfW = uHalf.x, halfL = uHalf.z;
    float paint = 0.0;
    if (uMaterial == 2) {
      paint += band(m.x, 0.0, 0.09) * step(fract(m.z / 6.0), 0.5);
      paint += band(abs(m.x), halfW - 0.35, 0.09);
    } else {
      paint += band(m.x, 0.0, 0.45) * step(fract(m.z / 30.0), 0.55);
      paint += band(abs(m.x), halfW - 1.2, 0.4);
      float ends = step(halfL - 45.0, abs(m.z)) * step(abs(m.z), halfL - 12.0);
      paint += ends * step(fract(m.x / 3.6), 0.55) * step(abs(m.x), halfW - 3.0);
      paint += band(abs(m.z), halfL - 160.0, 22.0) * band(abs(m.x), halfW * 0.45, 2.2);
    }
    return mix(asphalt, vec3(0.93, 0.93, 0.88), clamp(paint, 0.0, 1.0) * top);
  }
  if (uMaterial == 4) {
    vec2 t = fract(m.xz / 5.0);
    float seam = max(band(t.x, 0.0, 0.01), band(t.y, 0.0, 0.01)) * top;
    return base * (0.92 + texture(uGrain, vWorld.xz * 0.2).r * 0.12) * (1.0 - seam * 0.25);
  }
  return base;
}

void main() {
  vec3 n = normalize(vNormal);
  vec3 base = vColor.rgb * mix(vec3(1.0), uColor.rgb, vColor.a);
  if (uTextured == 1) base *= texture(uTex, vUv).rgb;
  base = surface(base, n);
  float sun = max(dot(n, -uLightDir), 0.0);
  if (uShadows == 1 && sun > 0.0) {
    vec3 s = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (s.x > 0.0 && s.x < 1.0 && s.y > 0.0 && s.y < 1.0 && s.z < 1.0)
      sun *= 0.25 + 0.75 * texture(uShadow, vec3(s.xy, s.z - 0.003));
  }
  vec3 ambient = mix(uAmbient * vec3(0.75, 0.72, 0.65), uAmbient * vec3(1.0, 1.05, 1.15), n.y * 0.5 + 0.5);
  vec3 color = base * (ambient + uLightColor * sun);
  vec3 view = normalize(uEye - vWorld);
  if (vFinish == 1) color = base * 1.15;
  else if (vFinish == 2) {
    float f = 1.0 - max(dot(n, view), 0.0);
    color = mix(base * 0.55, uFogColor, 0.15 + f * f * f * 0.6) + uLightColor * (0.25 * sun * f);
  }
  float d = length(vWorld - uEye) * uFogDensity;
  color = mix(color, uFogColor, 1.0 - exp(-d * d));
  fragColor = vec4(color, uColor.a);
}
)";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * uModel * vec4(aPosition, 1.0); }
)";

const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// A grid over the whole screen; the direction at each vertex gives its sky colour, so the
// pixels only blend (cheap on a software renderer).
constexpr int kSkyColumns = 12, kSkyRows = 36;
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
uniform vec3 uEye;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSun;
out vec3 vColor;
const int kColumns = 12, kRows = 36;
void main() {
  int cell = gl_VertexID / 6, corner = gl_VertexID % 6;
  int cx = cell % kColumns, cy = cell / kColumns;
  int dx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
  int dy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
  vec2 ndc = vec2(float(cx + dx) / float(kColumns), float(cy + dy) / float(kRows)) * 2.0 - 1.0;
  vec4 far = uInvViewProj * vec4(ndc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uEye);
  float up = dir.y;
  vec3 c = mix(uHorizon, uZenith, smoothstep(0.0, 0.45, up));
  c = mix(c, uHorizon * vec3(0.93, 0.92, 0.88), smoothstep(0.0, -0.08, up));
  float s = max(dot(dir, -uSun), 0.0);
  c += vec3(1.0, 0.95, 0.8) * pow(s, 12.0) * 0.2;
  vColor = c;
  gl_Position = vec4(ndc, 0.999, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

unsigned compile(GLenum kind, const char* source) {
  unsigned s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024];
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    throw std::runtime_error(std::string("scene shader does not compile: ") + info);
  }
  return s;
}

unsigned link(const char* vertex, const char* fragment) {
  unsigned vs = compile(GL_VERTEX_SHADER, vertex);
  unsigned fs = compile(GL_FRAGMENT_SHADER, fragment);
  unsigned p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("scene shader does not link");
  return p;
}

// Inverse transpose of the upper 3x3 of m, column-major, for normals.
void normalMatrix(const Matrix4x4& m, float out[9]) {
  Matrix4x4 inv = m.inverse().transpose();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv(r, c);
}

// OpenGL orthographic projection of the box [-h, h] x [-h, h] x [near, far] in front of the eye.
Matrix4x4 ortho(float h, float near, float far) {
  Matrix4x4 r;
  r(0, 0) = 1 / h;
  r(1, 1) = 1 / h;
  r(2, 2) = -2 / (far - near);
  r(2, 3) = -(far + near) / (far - near);
  return r;
}

// Tiling value noise on a square of `size` texels with `cells` lattice cells across.
float tileNoise(int x, int y, int size, int cells, unsigned seed) {
  auto lattice = [&](int i, int j) {
    unsigned h = static_cast<unsigned>((i % cells + cells) % cells) * 73856093u ^
                 static_cast<unsigned>((j % cells + cells) % cells) * 19349663u ^ seed * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
  };
  float fx = static_cast<float>(x) * static_cast<float>(cells) / static_cast<float>(size);
  float fy = static_cast<float>(y) * static_cast<float>(cells) / static_cast<float>(size);
  int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
  float u = fx - static_cast<float>(i), v = fy - static_cast<float>(j);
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
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return tex;
}

// Whether a sphere lies at least partly inside the clip volume of viewProj.
bool visible(const Matrix4x4& vp, Vector3 c, float radius) {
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

SceneRenderer::SceneRenderer(World& world, GlTextureCache& textures) : world_(world), textures_(textures) {
  program_ = link(kVertex, kFragment);
  depthProgram_ = link(kDepthVertex, kDepthFragment);
  skyProgram_ = link(kSkyVertex, kSkyFragment);
  auto at = [this](const char* name) { return glGetUniformLocation(program_, name); };
  uModel_ = at("uModel");
  uViewProj_ = at("uViewProj");
  uNormal_ = at("uNormal");
  uColor_ = at("uColor");
  uLightDir_ = at("uLightDir");
  uLightColor_ = at("uLightColor");
  uAmbient_ = at("uAmbient");
  uTextured_ = at("uTextured");
  uTex_ = at("uTex");
  uLightViewProj_ = at("uLightViewProj");
  uShadow_ = at("uShadow");
  uShadows_ = at("uShadows");
  uEye_ = at("uEye");
  uFogColor_ = at("uFogColor");
  uFogDensity_ = at("uFogDensity");
  uMaterial_ = at("uMaterial");
  uScale_ = at("uScale");
  uHalf_ = at("uHalf");
  glUseProgram(program_);
  glUniform1i(at("uGrass"), 2);
  glUniform1i(at("uGrain"), 3);
  glUseProgram(0);
  grassTex_ = surfaceTexture(true);
  grainTex_ = surfaceTexture(false);
  dModel_ = glGetUniformLocation(depthProgram_, "uModel");
  dViewProj_ = glGetUniformLocation(depthProgram_, "uViewProj");
  sInvViewProj_ = glGetUniformLocation(skyProgram_, "uInvViewProj");
  sEye_ = glGetUniformLocation(skyProgram_, "uEye");
  sHorizon_ = glGetUniformLocation(skyProgram_, "uHorizon");
  sZenith_ = glGetUniformLocation(skyProgram_, "uZenith");
  sSun_ = glGetUniformLocation(skyProgram_, "uSun");

  for (size_t i = 0; i < meshes_.size(); ++i) {
    std::vector<MeshVertex> v = buildPrimitive(static_cast<PrimitiveType>(i));
    std::vector<ModelVertex> m;
    m.reserve(v.size());
    for (const MeshVertex& p : v) m.push_back(fromPrimitive(p));
    meshes_[i] = upload(m.data(), static_cast<int>(m.size()));
  }
  ModelMesh wheel;
  std::string error;
  if (buildModel(kWheelModel, wheel, error))
    wheel_ = upload(wheel.vertices.data(), static_cast<int>(wheel.vertices.size()));
  glGenVertexArrays(1, &skyVao_);

  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &shadowFbo_);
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
  if (mapFbo_) {
    glDeleteFramebuffers(1, &mapFbo_);
    glDeleteTextures(1, &mapTex_);
    glDeleteRenderbuffers(1, &mapDepth_);
  }
  glDeleteProgram(program_);
  glDeleteProgram(depthProgram_);
  glDeleteProgram(skyProgram_);
}

SceneRenderer::Mesh SceneRenderer::upload(const ModelVertex* vertices, int count) {
  Mesh m;
  // A sphere around the vertices, for culling.
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (int i = 0; i < count; ++i) {
    const float* p = vertices[i].position;
    lo = {std::min(lo.x, p[0]), std::min(lo.y, p[1]), std::min(lo.z, p[2])};
    hi = {std::max(hi.x, p[0]), std::max(hi.y, p[1]), std::max(hi.z, p[2])};
  }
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
    it = models_.emplace(name, mesh).first;
  }
  return it->second.count > 0 ? &it->second : nullptr;
}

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
  float d = std::max(w.radius, 0.05f) * 2;
  Item item{nullptr,   &wheel_, Matrix4x4::trs(position, rotation, {d, d, d}),
            {d, d, d}, kPlain,  (position - eye_).sqrMagnitude(),
            position,  d};
  opaque_.push_back(item);
}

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
      float k = std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
      Item item{
          r, mesh, m, scale, materialOf(r->material), (t.position() - eye_).sqrMagnitude(), centre, mesh->radius * k};
      if (r->color.a < 1) translucent_.push_back(item);
      else opaque_.push_back(item);
    }
  });
  // Surfaces (the ground, roads) last among the opaque shapes: what stands on them hides their
  // pixels before they are shaded.
  std::partition(opaque_.begin(), opaque_.end(), [](const Item& i) { return i.material == kPlain; });
  std::sort(translucent_.begin(), translucent_.end(),
            [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void SceneRenderer::shadowPass(const Matrix4x4& lightViewProj) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glUseProgram(depthProgram_);
  glUniformMatrix4fv(dViewProj_, 1, GL_FALSE, lightViewProj.m);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  for (const Item& item : opaque_) {
    if (item.renderer && (!item.renderer->castShadows || item.material != kPlain)) continue;
    if (!visible(lightViewProj, item.centre, item.radius)) continue;
    glUniformMatrix4fv(dModel_, 1, GL_FALSE, item.model.m);
    glBindVertexArray(item.mesh->vao);
    glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::drawItem(const Item& item) {
  float normal[9];
  normalMatrix(item.model, normal);
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, item.model.m);
  glUniformMatrix3fv(uNormal_, 1, GL_FALSE, normal);
  const MeshRenderer* r = item.renderer;
  Color c = r ? r->color : Color::white();
  glUniform4f(uColor_, c.r, c.g, c.b, c.a);
  glUniform1i(uMaterial_, item.material);
  glUniform3f(uScale_, item.scale.x, item.scale.y, item.scale.z);
  const Vector3& h = item.mesh->half;
  glUniform3f(uHalf_, h.x * std::fabs(item.scale.x), h.y * std::fabs(item.scale.y), h.z * std::fabs(item.scale.z));
  unsigned tex = r ? (r->texture ? textures_.get(r->texture) : textures_.getFile(r->textureName)) : 0;
  glUniform1i(uTextured_, tex ? 1 : 0);
  if (tex) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
  }
  glBindVertexArray(item.mesh->vao);
  glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
  ++drawn_;
}

void SceneRenderer::drawItems(const Frame& f) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, f.viewProj.m);
  glUniform3f(uEye_, f.eye.x, f.eye.y, f.eye.z);
  glUniform3f(uFogColor_, f.fogColor.x, f.fogColor.y, f.fogColor.z);
  glUniform1f(uFogDensity_, f.fogDensity);
  glUniform1i(uShadows_, f.shadows ? 1 : 0);
  glUniform1i(uTex_, 0);
  glUniform1i(uShadow_, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, grassTex_);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, grainTex_);
  glActiveTexture(GL_TEXTURE0);
  for (const Item& item : opaque_)
    if (visible(f.viewProj, item.centre, item.radius)) drawItem(item);
  glDepthMask(GL_FALSE);
  for (const Item& item : translucent_)
    if (visible(f.viewProj, item.centre, item.radius)) drawItem(item);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::drawSky(const Matrix4x4& viewProj, Vector3 eye, Vector3 horizon, Vector3 zenith, Vector3 sunDir) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glUseProgram(skyProgram_);
  Matrix4x4 inv = viewProj.inverse();
  glUniformMatrix4fv(sInvViewProj_, 1, GL_FALSE, inv.m);
  glUniform3f(sEye_, eye.x, eye.y, eye.z);
  glUniform3f(sHorizon_, horizon.x, horizon.y, horizon.z);
  glUniform3f(sZenith_, zenith.x, zenith.y, zenith.z);
  glUniform3f(sSun_, sunDir.x, sunDir.y, sunDir.z);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
  glDepthMask(GL_TRUE);
}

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
  if (!Camera::shown(world)) return false;
  if (Light::sun(world)) return true;
  bool found = false;
  world.forEachObject([&found](GameObject& g) {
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
  horizon_ = {bg.r + (1 - bg.r) * 0.5f, bg.g + (1 - bg.g) * 0.5f, bg.b + (1 - bg.b) * 0.42f};
  gather();
  lit_ = true;
  // A scene with a sun is an outdoor one: a sky, distance haze and shadows.
  bool outdoor = sun != nullptr;
  Matrix4x4 lightViewProj;
  if (outdoor && shadowFbo_ && !reduced_) {
    // The shadow map follows the camera; it is drawn again every other frame, or at once when
    // the camera has jumped.
    Vector3 focus = eye_ + camera->transform().forward() * (kShadowRadius * 0.6f);
    bool jumped = (focus - shadowFocus_).sqrMagnitude() > 4.0f;
    if (++shadowFrame_ % 2 == 0 || jumped || !shadowValid_) {
      Matrix4x4 lightView = Matrix4x4::lookAt(focus - lightDir * 150.0f, focus,
                                              std::fabs(lightDir.y) > 0.95f ? Vector3::forward() : Vector3::up());
      lightViewProj_ = ortho(kShadowRadius, 1, 320) * lightView;
      shadowFocus_ = focus;
      shadowPass(lightViewProj_);
      glViewport(0, 0, width, height);
      shadowValid_ = true;
    }
    lightViewProj = lightViewProj_;
  } else {
    shadowValid_ = false;
  }
  if (outdoor) drawSky(viewProj, eye_, horizon_, zenith, lightDir);

  glUseProgram(program_);
  glUniformMatrix4fv(uLightViewProj_, 1, GL_FALSE, lightViewProj.m);
  glUniform3f(uLightDir_, lightDir.x, lightDir.y, lightDir.z);
  glUniform3f(uLightColor_, lightColor.r * 0.85f, lightColor.g * 0.85f, lightColor.b * 0.85f);
  glUniform3f(uAmbient_, 0.42f, 0.43f, 0.46f);
  Frame f{viewProj, eye_, horizon_, outdoor ? 1.4f / std::max(camera->farClipPlane, 100.0f) : 0.0f,
          outdoor && shadowFbo_ != 0 && !reduced_};
  drawItems(f);
}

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
  glViewport(0, 0, size, size);
  glClearColor(0.36f, 0.5f, 0.28f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Vector3 heading{up.x, 0, up.z};
  if (heading.sqrMagnitude() < 1e-6f) heading = Vector3::forward();
  Matrix4x4 view = Matrix4x4::lookAt(centre + Vector3{0, 300, 0}, centre, heading.normalized());
  Frame f{ortho(halfExtent, 1, 600) * view, centre + Vector3{0, 300, 0}, horizon_, 0.0f, false};
  int drawn = drawn_;
  drawItems(f);
  drawn_ = drawn;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return mapTex_;
}

}  // namespace platform
