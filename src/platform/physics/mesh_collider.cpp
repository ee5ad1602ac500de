/*
 * Builds a mesh shape from listed vertices or a named primitive, scaled by the object's world
 * scale. shapeMatches() repeats the same choices and arithmetic element by element without
 * allocating, so the two must be changed together or the shape would be rebuilt on every sync.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace platform {

namespace {
struct Primitive {
  std::vector<Vector3> vertices;
  std::vector<int32_t> triangles;
};

// Sizes as the primitive meshes have them: a unit cube, a 10 x 10 plane facing +y, a unit quad
// in the x-y plane.
const Primitive* primitiveMesh(const std::string& name) {
  // Function statics are built once and live on, so callers may keep the returned pointers.
  static const Primitive cube{
      {{-0.5f, -0.5f, -0.5f},
       {0.5f, -0.5f, -0.5f},
       {0.5f, 0.5f, -0.5f},
       {-0.5f, 0.5f, -0.5f},
       {-0.5f, -0.5f, 0.5f},
       {0.5f, -0.5f, 0.5f},
       {0.5f, 0.5f, 0.5f},
       {-0.5f, 0.5f, 0.5f}},
      {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5}};
  // For the first triangle, 0, 2, 1, (b - a) x (c - a) is (10, 0, 10) x (10, 0, 0) = (0, 100, 0),
  // which points up.
  static const Primitive plane{{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2}};
  static const Primitive quad{{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
                              {0, 1, 2, 0, 2, 3}};
  if (name == "cube") return &cube;
  if (name == "plane") return &plane;
  if (name == "quad") return &quad;
  return nullptr;
}
}  // namespace

ColliderShape MeshCollider::shape() const {
  Vector3 s = transform().lossyScale();
  const std::vector<Vector3>* v = &vertices;
  std::vector<int32_t> tris(triangles.begin(), triangles.end());
  // With no vertices listed, the triangles field is ignored too and the primitive supplies both.
  if (vertices.empty()) {
    const Primitive* p = primitiveMesh(primitive);
    if (!p) return ColliderShape::mesh({}, {});  // rejected with its reason by validate()
    v = &p->vertices;
    tris = p->triangles;
  }
  std::vector<Vector3> scaled;
  scaled.reserve(v->size());
  for (auto& p : *v) scaled.push_back(Vector3::scale(p, s));
  // A convex mesh passes on its points alone; shapeMatches() expects zero triangles for the same
  // reason.
  if (convex) tris.clear();
  return ColliderShape::mesh(std::move(scaled), std::move(tris));
}

bool MeshCollider::shapeMatches(const ColliderShape& applied, Vector3 lossyScale) const {
  if (applied.kind != ColliderShape::Kind::Mesh) return false;
  const Vector3 s = lossyScale;
  const std::vector<Vector3>* v = &vertices;
  const std::vector<int32_t>* tris = nullptr;
  if (vertices.empty()) {
    const Primitive* p = primitiveMesh(primitive);
    // An unknown primitive matches the empty shape it produced, so Physics does not retry and log
    // a rejected shape on every sync.
    if (!p) return applied.vertices.empty();
    v = &p->vertices;
    tris = &p->triangles;
  }
  // Equal sizes are checked first so that the loop can index both lists.
  if (applied.vertices.size() != v->size()) return false;
  for (size_t i = 0; i < v->size(); ++i)
    if (applied.vertices[i] != Vector3::scale((*v)[i], s)) return false;
  // A null tris means the component's own triangles are in use.
  size_t count = convex ? 0 : (tris ? tris->size() : triangles.size());
  if (applied.triangles.size() != count) return false;
  for (size_t i = 0; i < count; ++i)
    if (applied.triangles[i] != (tris ? (*tris)[i] : triangles[i])) return false;
  return true;
}

REGISTER_COMPONENT(MeshCollider, platform::Collider) {
  t.field("vertices", &MeshCollider::vertices)
      .field("triangles", &MeshCollider::triangles)
      .field("primitive", &MeshCollider::primitive)
      .field("convex", &MeshCollider::convex);
}

}  // namespace platform
