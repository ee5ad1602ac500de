#include "platform/render/internal/scene_renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/camera.h"
#include "platform/core/light.h"
#include "platform/core/world.h"
#include "platform/math/matrix4x4.h"
#include "platform/render/internal/gl.h"
#include "platform/render/internal/gl_texture_cache.h"
#include "platform/render/primitive_mesh.h"

namespace platform {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormal;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vNormal = uNormal * aNormal;
  vUv = aUv;
  gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uTextured;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDir), 0.0);
  vec4 base = uColor;
  if (uTextured == 1) base *= texture(uTex, vUv);
  fragColor = vec4(base.rgb * (uAmbient + uLightColor * diffuse), base.a);
}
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
    throw std::runtime_error(std::string("mesh shader does not compile: ") + info);
  }
  return s;
}

// Inverse transpose of the upper 3x3 of m, column-major, for normals.
void normalMatrix(const Matrix4x4& m, float out[9]) {
  Matrix4x4 inv = m.inverse().transpose();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv(r, c);
}

}  // namespace

SceneRenderer::SceneRenderer(World& world, GlTextureCache& textures) : world_(world), textures_(textures) {
  unsigned vs = compile(GL_VERTEX_SHADER, kVertex);
  unsigned fs = compile(GL_FRAGMENT_SHADER, kFragment);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("mesh shader does not link");
  uModel_ = glGetUniformLocation(program_, "uModel");
  uViewProj_ = glGetUniformLocation(program_, "uViewProj");
  uNormal_ = glGetUniformLocation(program_, "uNormal");
  uColor_ = glGetUniformLocation(program_, "uColor");
  uLightDir_ = glGetUniformLocation(program_, "uLightDir");
  uLightColor_ = glGetUniformLocation(program_, "uLightColor");
  uAmbient_ = glGetUniformLocation(program_, "uAmbient");
  uTextured_ = glGetUniformLocation(program_, "uTextured");
  uTex_ = glGetUniformLocation(program_, "uTex");

  for (size_t i = 0; i < meshes_.size(); ++i) {
    std::vector<MeshVertex> v = buildPrimitive(static_cast<PrimitiveType>(i));
    Mesh& m = meshes_[i];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    m.count = static_cast<int>(v.size());
  }
  glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  }
  glDeleteProgram(program_);
}

void SceneRenderer::render(int width, int height) {
  drawn_ = 0;
  glViewport(0, 0, width, height);
  Camera* camera = Camera::shown(world_);
  Color bg = camera ? camera->backgroundColor : Color::black();
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera) return;

  Matrix4x4 viewProj =
      camera->projectionMatrix(height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f) *
      camera->viewMatrix();
  Vector3 lightDir{0.3f, -0.8f, 0.5f};
  Color lightColor{0.8f, 0.8f, 0.8f, 1};
  if (Light* sun = Light::sun(world_)) {
    lightDir = sun->direction();
    lightColor = sun->color * sun->intensity;
  }
  lightDir = lightDir.normalized();

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, viewProj.m);
  glUniform3f(uLightDir_, lightDir.x, lightDir.y, lightDir.z);
  glUniform3f(uLightColor_, lightColor.r, lightColor.g, lightColor.b);
  glUniform3f(uAmbient_, 0.35f, 0.35f, 0.38f);
  glUniform1i(uTex_, 0);
  glActiveTexture(GL_TEXTURE0);

  translucent_.clear();
  eye_ = camera->transform().position();
  world_.forEachObject([this](GameObject& g) {
    if (!g.activeInHierarchy()) return;
    for (const auto& c : g.components()) {
      auto* r = dynamic_cast<MeshRenderer*>(c.get());
      if (!r || r->destroyed() || !r->enabled()) continue;
      if (r->color.a < 1) translucent_.push_back({r, (g.transform().position() - eye_).sqrMagnitude()});
      else drawRenderer(g, *r);
    }
  });
  std::sort(translucent_.begin(), translucent_.end(),
            [](const Translucent& a, const Translucent& b) { return a.distance > b.distance; });
  glDepthMask(GL_FALSE);
  for (const Translucent& t : translucent_) drawRenderer(t.renderer->gameObject(), *t.renderer);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::drawRenderer(GameObject& g, MeshRenderer& r) {
  auto index = static_cast<size_t>(r.primitive);
  if (index >= meshes_.size()) return;
  Matrix4x4 model = g.transform().localToWorldMatrix();
  float normal[9];
  normalMatrix(model, normal);
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, model.m);
  glUniformMatrix3fv(uNormal_, 1, GL_FALSE, normal);
  glUniform4f(uColor_, r.color.r, r.color.g, r.color.b, r.color.a);
  unsigned tex = r.texture ? textures_.get(r.texture) : textures_.getFile(r.textureName);
  glUniform1i(uTextured_, tex ? 1 : 0);
  glBindTexture(GL_TEXTURE_2D, tex);
  glBindVertexArray(meshes_[index].vao);
  glDrawArrays(GL_TRIANGLES, 0, meshes_[index].count);
  ++drawn_;
}

}  // namespace platform
