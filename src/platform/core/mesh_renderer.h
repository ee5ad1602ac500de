#pragma once
// Draws one of the built-in primitive meshes at its object's transform, in a colour and
// optionally textured. Sizes are those engine users know: a unit cube, a sphere of diameter 1,
// a cylinder and a capsule of height 2 and diameter 1 along y, a 10 x 10 plane facing up (+y)
// and a unit quad in the x-y plane facing -z.
//
// A model name ("model": "sedan") draws the model file assets/models/NAME.model.json in place of
// the primitive, its "paint" parts in the renderer's colour. A surface material ("material":
// "grass", "asphalt", "runway" or "concrete") draws the shape with that surface, its markings
// laid out in metres along the shape's own axes (a road runs along its z).
//
// Scene files give the primitive by name ("cube", "sphere", "cylinder", "capsule", "plane",
// "quad") or by its number, and the texture as a picture file under the assets folder; code may
// also hand over a Texture directly, which then takes precedence.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/math/color.h"

namespace platform {

class Texture;

// Numbered as engine users know them.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// "cube", ...; null for a number that is no primitive.
const char* primitiveName(PrimitiveType type);
bool primitiveFromName(std::string_view name, PrimitiveType& out);

template <>
struct FieldCodec<PrimitiveType> {
  static void read(const nlohmann::json& j, PrimitiveType& out, const LoadContext& ctx);
  static void write(const PrimitiveType& v, nlohmann::json& out);
};

class MeshRenderer : public Component {
 public:
  PrimitiveType primitive = PrimitiveType::Cube;
  Color color = Color::white();
  std::string textureName;           // scene field "texture": a file under the assets folder
  std::shared_ptr<Texture> texture;  // set by code; drawn instead of textureName
  bool castShadows = true;
  std::string model;     // a model under assets/models; empty: the primitive
  std::string material;  // a surface; empty: plain colour
};

}  // namespace platform
