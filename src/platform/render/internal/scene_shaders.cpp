/*
 * Builds the GLSL programs of the 3D scene and keeps the uniform locations drawing needs. The
 * constructor links the depth and sky programs at once, while shape() links a surface variant when
 * it is first asked for, by putting #defines in front of one shared pair of sources. Every program
 * goes through link() and compile(), which throw std::runtime_error when GL refuses it. All of
 * this, the destructor included, needs the GL context to be current. Apart from the sampler units,
 * setting the uniforms is left to the caller.
 */
#include "platform/render/internal/scene_shaders.h"

#include <stdexcept>
#include <string>

#include "platform/render/internal/gl.h"

namespace platform {

namespace {

// Prefixed with "#version 330 core" and the defines MATERIAL (a SurfaceMaterial), TEXTURED and
// SHADOWS (0 or 1).
const char* kShapeVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aFinish;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormal;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
out vec3 vLit;    // what the pixel shows in shadow (ambient light, a lamp's glow, glass)
out vec3 vSun;    // what the sun adds where it reaches
out vec3 vToEye;  // from the eye, for the haze
#if SHADOWS
uniform mat4 uLightViewProj;
out vec3 vShadow;  // the shadow map's coordinates and depth
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if MATERIAL != 0
uniform vec3 uScale;
out vec4 vSurface;  // the pattern's coordinates, per surface (see the pixel program)
out float vTop;     // 1 on the upward faces, which carry the markings
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormal * aNormal);
#if MATERIAL == 1 || MATERIAL == 2 || MATERIAL == 3
  vec3 base = vec3(1.0);  // the pattern is the whole colour
#else
  vec3 base = aColor.rgb * mix(vec3(1.0), uColor.rgb, aColor.a);
#endif
  float sun = max(dot(n, -uLightDir), 0.0);
  vec3 ambient = mix(uAmbient * vec3(0.75, 0.72, 0.65), uAmbient * vec3(1.0, 1.05, 1.15), n.y * 0.5 + 0.5);
  vLit = base * ambient;
  vSun = base * uLightColor * sun;
#if MATERIAL == 0
  int finish = int(aFinish + 0.5);
  if (finish == 1) {
    vLit = base * 1.15;
    vSun = vec3(0.0);
  } else if (finish == 2) {
    float f = 1.0 - max(dot(n, normalize(uEye - world.xyz)), 0.0);
    vLit = mix(base * 0.55, uFogColor, 0.15 + f * f * f * 0.6);
    vSun = uLightColor * (0.25 * sun * f);
  }
#endif
  vToEye = world.xyz - uEye;
#if SHADOWS
  vShadow = (uLightViewProj * world).xyz * 0.5 + 0.5;
#endif
#if TEXTURED
  vUv = aUv;
#endif
#if MATERIAL != 0
  vec2 metres = (aPosition * uScale).xz;  // along the shape's own axes
  vTop = step(0.5, n.y);
#endif
#if MATERIAL == 1
  vSurface = vec4(world.xz * 0.09, world.xz * 0.006);
#elif MATERIAL == 2 || MATERIAL == 3
  vSurface = vec4(world.xz * 0.25, metres);
#elif MATERIAL == 4
  vSurface = vec4(world.xz * 0.2, metres / 5.0);
#endif
  gl_Position = uViewProj * world;
}
)";

const char* kShapeFragment = R"(
in vec3 vLit;
in vec3 vSun;
in vec3 vToEye;
uniform vec4 uColor;
uniform vec3 uFogColor;
uniform float uFogK;  // the haze density, squared
#if SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadow;
#endif
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
#if MATERIAL != 0
in vec4 vSurface;
in float vTop;
uniform vec3 uHalf;  // half the shape's size in metres
uniform sampler2D uGrass;  // rgb: grass, tiling; a: a slow variation (dirt patches)
uniform sampler2D uGrain;  // r: fine grain, g: coarse grain
float band(float x, float centre, float width) { return step(abs(x - centre), width); }
#endif
out vec4 fragColor;

vec3 pattern() {
#if MATERIAL == 1
  vec3 g = texture(uGrass, vSurface.xy).rgb;
  float patchy = texture(uGrass, vSurface.zw).a;
  return mix(g, vec3(0.52, 0.47, 0.33), smoothstep(0.62, 0.85, patchy) * 0.55);
#elif MATERIAL == 2 || MATERIAL == 3
  vec2 grain = texture(uGrain, vSurface.xy).rg;
  vec3 asphalt = vec3(0.2, 0.205, 0.22) + grain.r * 0.06 + grain.g * 0.04;
  vec2 m = vSurface.zw;
  float halfW = uHalf.x, halfL = uHalf.z;
#if MATERIAL == 2
  float paint = band(m.x, 0.0, 0.09) * step(fract(m.y / 6.0), 0.5);
  paint += band(abs(m.x), halfW - 0.35, 0.09);
#else
  float paint = band(m.x, 0.0, 0.45) * step(fract(m.y / 30.0), 0.55);
  paint += band(abs(m.x), halfW - 1.2, 0.4);
  float ends = step(halfL - 45.0, abs(m.y)) * step(abs(m.y), halfL - 12.0);
  paint += ends * step(fract(m.x / 3.6), 0.55) * step(abs(m.x), halfW - 3.0);
  paint += band(abs(m.y), halfL - 160.0, 22.0) * band(abs(m.x), halfW * 0.45, 2.2);
#endif
  return mix(asphalt, vec3(0.93, 0.93, 0.88), clamp(paint, 0.0, 1.0) * vTop);
#elif MATERIAL == 4
  vec2 t = fract(vSurface.zw);
  float seam = max(band(t.x, 0.0, 0.01), band(t.y, 0.0, 0.01)) * vTop;
  return vec3((0.92 + texture(uGrain, vSurface.xy).r * 0.12) * (1.0 - seam * 0.25));
#else
  return vec3(1.0);
#endif
}

void main() {
  vec3 albedo = pattern();
#if TEXTURED && (MATERIAL == 0 || MATERIAL == 4)
  albedo *= texture(uTex, vUv).rgb;
#endif
  float light = 1.0;
#if SHADOWS
  // Past the far side of the map's box nothing is known: lit.
  light = 0.25 + 0.75 * max(texture(uShadow, vec3(vShadow.xy, vShadow.z - 0.003)), step(1.0, vShadow.z));
#endif
  vec3 color = albedo * (vLit + vSun * light);
  color = mix(uFogColor, color, exp(-dot(vToEye, vToEye) * uFogK));
  fragColor = vec4(color, uColor.a);
}
)";

// Carries its own #version line, so it is linked with an empty prefix. The position sits at
// location 0 as in the shape program, which lets the same vertex arrays feed both.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * uModel * vec4(aPosition, 1.0); }
)";

// Empty on purpose: the depth is written by the fixed pipeline, and there is no colour output.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// A grid over the whole screen; the direction at each vertex gives its sky colour, so the
// pixels only blend (cheap on a software renderer).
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

// GL joins the two strings into one source, and #version has to come before any other directive,
// so it must open either the prefix or, when that is empty, the source itself. The caller owns the
// shader returned.
unsigned compile(GLenum kind, const char* prefix, const char* source) {
  unsigned s = glCreateShader(kind);
  const char* parts[2] = {prefix, source};
  // Null lengths mean that both strings end at their terminating zero.
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024];
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    // The log has to be read before this, as the shader's name is invalid afterwards.
    glDeleteShader(s);
    throw std::runtime_error(std::string("scene shader does not compile: ") + info);
  }
  return s;
}

// Both stages get the same prefix, so their #if blocks agree on which outputs and inputs exist.
// The caller owns the program returned.
unsigned link(const char* prefix, const char* vertex, const char* fragment) {
  unsigned vs = compile(GL_VERTEX_SHADER, prefix, vertex);
  unsigned fs = compile(GL_FRAGMENT_SHADER, prefix, fragment);
  unsigned p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // The shaders are still attached, so this only marks them: GL frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(p);
    throw std::runtime_error("scene shader does not link");
  }
  return p;
}

}  // namespace

SceneShaders::SceneShaders() {
  depth_ = link("", kDepthVertex, kDepthFragment);
  dModel_ = glGetUniformLocation(depth_, "uModel");
  dViewProj_ = glGetUniformLocation(depth_, "uViewProj");
  sky_ = link("", kSkyVertex, kSkyFragment);
}

SceneShaders::~SceneShaders() {
  // Variants that were never asked for still have id 0 and are passed over.
  for (const ShapeProgram& p : shapes_)
    if (p.id) glDeleteProgram(p.id);
  glDeleteProgram(depth_);
  glDeleteProgram(sky_);
}

// Asks GL on every call, so the result is worth keeping. It is -1 for a name the sky program does
// not use.
int SceneShaders::skyUniform(const char* name) const { return glGetUniformLocation(sky_, name); }

// Each material has four slots, picked by the two flags: a textured runway without shadows is 3 *
// 4 + 2 + 0 = 14, and the last slot is 4 * 4 + 2 + 1 = 19. The reference points into a fixed array
// and stays valid as long as this object. Only a first build leaves the program in use, so callers
// must still bind it themselves.
ShapeProgram& SceneShaders::shape(SurfaceMaterial material, bool textured, bool shadows) {
  ShapeProgram& p = shapes_[static_cast<size_t>(material) * 4 + (textured ? 2 : 0) + (shadows ? 1 : 0)];
  if (p.id) return p;
  // Each directive needs a line of its own, and the final newline keeps SHADOWS apart from the
  // first line of the source.
  std::string prefix = "#version 330 core\n#define MATERIAL " + std::to_string(static_cast<int>(material)) +
                       "\n#define TEXTURED " + (textured ? "1" : "0") + "\n#define SHADOWS " + (shadows ? "1" : "0") +
                       "\n";
  // The id is stored only once linking has succeeded; after a throw it is still 0 and the next
  // call tries again.
  p.id = link(prefix.c_str(), kShapeVertex, kShapeFragment);
  // A variant lacks the uniforms its #if blocks leave out, such as uScale on plain surfaces. Their
  // location is -1, which glUniform calls silently ignore, so the caller can set the same list for
  // each variant.
  auto at = [&p](const char* name) { return glGetUniformLocation(p.id, name); };
  p.model = at("uModel");
  p.viewProj = at("uViewProj");
  p.normal = at("uNormal");
  p.color = at("uColor");
  p.lightDir = at("uLightDir");
  p.lightColor = at("uLightColor");
  p.ambient = at("uAmbient");
  p.eye = at("uEye");
  p.fogColor = at("uFogColor");
  p.fogK = at("uFogK");
  p.lightViewProj = at("uLightViewProj");
  p.scale = at("uScale");
  p.half = at("uHalf");
  // glUniform1i writes to the program in use, so this must come before the sampler units are set.
  glUseProgram(p.id);
  // Units are kept by the program, so setting them once is enough. Left at their default of 0, the
  // picture and the shadow map would share a unit, and GL refuses to draw when samplers of
  // different types do.
  glUniform1i(at("uTex"), kPictureUnit);
  glUniform1i(at("uShadow"), kShadowUnit);
  glUniform1i(at("uGrass"), kGrassUnit);
  glUniform1i(at("uGrain"), kGrainUnit);
  return p;
}

}  // namespace platform
