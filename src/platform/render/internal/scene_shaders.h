#pragma once
// The GL programs of the 3D pass. Shapes are drawn by one program per kind of surface (plain
// colour, grass, asphalt, runway, concrete), with or without a picture and with or without the
// shadow map: each is its own short program, so that a software renderer runs only the pixel
// work that surface needs. The light (sun, hemisphere ambient, lamp glow, glass sheen) is worked
// out at the vertices; the pixels add the picture, the surface's pattern, the shadow and the
// distance haze. Programs are built on first use.
//
// Also the depth-only program of the shadow map and the sky's.
#include <array>

namespace platform {

enum class SurfaceMaterial { Plain = 0, Grass = 1, Asphalt = 2, Runway = 3, Concrete = 4 };
constexpr int kSurfaceMaterials = 5;

// The uniforms of a shape program, by location (-1: the program has none of that name).
struct ShapeProgram {
  unsigned id = 0;
  int model = -1, viewProj = -1, normal = -1, color = -1, lightDir = -1, lightColor = -1, ambient = -1, eye = -1,
      fogColor = -1, fogK = -1, lightViewProj = -1, scale = -1, half = -1;
  long pass = -1;  // the drawing pass whose shared uniforms it holds
};

class SceneShaders {
 public:
  SceneShaders();
  ~SceneShaders();
  SceneShaders(const SceneShaders&) = delete;
  SceneShaders& operator=(const SceneShaders&) = delete;

  // Texture units the shape programs read: the picture, the shadow map, the grass and the grain.
  static constexpr int kPictureUnit = 0, kShadowUnit = 1, kGrassUnit = 2, kGrainUnit = 3;

  ShapeProgram& shape(SurfaceMaterial material, bool textured, bool shadows);
  unsigned depth() const { return depth_; }
  int depthModel() const { return dModel_; }
  int depthViewProj() const { return dViewProj_; }
  unsigned sky() const { return sky_; }
  int skyUniform(const char* name) const;

 private:
  std::array<ShapeProgram, kSurfaceMaterials * 4> shapes_{};
  unsigned depth_ = 0, sky_ = 0;
  int dModel_ = -1, dViewProj_ = -1;
};

// The number of triangles of the sky's screen grid, as its vertex program lays them out.
constexpr int kSkyVertices = 12 * 36 * 6;

}  // namespace platform
