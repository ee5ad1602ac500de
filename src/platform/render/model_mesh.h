#pragma once
// Models made of simple solids: a model file (assets/models/NAME.model.json) lists parts, each a
// box, a cylinder, a wedge or a sphere with a position, a size, a rotation (Euler degrees, as the
// engine's transforms) and a colour, and is built once into one triangle list with a colour per
// vertex. A part coloured "paint" takes the mesh renderer's colour (times its own "shade"), so
// one model serves cars of every colour. A part's "finish" is "glow" (lamps: drawn unlit) or
// "glass" (windows: dark and shiny).
//
//   {"parts": [{"shape": "box", "position": [0, 0.6, 0], "size": [1.8, 0.7, 4.2], "color": "paint"},
//              {"shape": "cylinder", "position": [0.9, 0.35, 1.3], "size": [0.7, 0.25, 0.7],
//               "rotation": [0, 0, 90], "color": [0.08, 0.08, 0.08]}]}
//
// Shapes, before size and rotation: a unit box; a cylinder of diameter 1 and height 1 along y;
// a wedge (a unit box cut along its diagonal: full height at -z, none at +z); a sphere of
// diameter 1.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ModelFinish { Matte = 0, Glow = 1, Glass = 2 };

struct ModelVertex {
  float position[3];
  float normal[3];
  float uv[2];
  float color[4];  // rgb, and in a how much of the renderer's colour multiplies it (1: paint)
  float finish;    // a ModelFinish
};

struct ModelMesh {
  std::vector<ModelVertex> vertices;
  float boundsMin[3] = {0, 0, 0};
  float boundsMax[3] = {0, 0, 0};
};

// Builds the model in `text`; on a fault returns false with `error` naming the part and field.
bool buildModel(std::string_view text, ModelMesh& out, std::string& error);

}  // namespace platform
