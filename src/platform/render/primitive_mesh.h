#pragma once
// The built-in primitive meshes as triangle lists, in the engine's left-handed object space
// (see MeshRenderer for their sizes), with outward normals and texture coordinates.
#include <vector>

#include "platform/core/mesh_renderer.h"

namespace platform {

struct MeshVertex {
  float position[3];
  float normal[3];
  float uv[2];
};

std::vector<MeshVertex> buildPrimitive(PrimitiveType type);

}  // namespace platform
