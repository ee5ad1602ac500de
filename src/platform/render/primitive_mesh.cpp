/*
 * Computes the built-in shapes as triangle lists, afresh on each call. buildPrimitive() picks the
 * shape: round ones go through lathe(), which sweeps a profile around y, with disc() closing the
 * ends of the cylinder, and flat-sided ones are put together from quad() calls. Triangles a, b, c
 * are ordered so that (b - a) x (c - a) points along the normal; a new shape must keep to this, or
 * back-face culling would drop its visible side.
 */
#include "platform/render/primitive_mesh.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace platform {

namespace {

constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 12;     // from pole to pole

// Two triangles over the corners a b c d, given in order around the face.
void quad(std::vector<MeshVertex>& out, const MeshVertex& a, const MeshVertex& b, const MeshVertex& c,
          const MeshVertex& d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

MeshVertex vertex(Vector3 p, Vector3 n, float u, float v) { return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}}; }

void cube(std::vector<MeshVertex>& out) {
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (Vector3 n : normals) {
    // Two axes across the face.
    Vector3 s = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    // s is never parallel to n, so t has length 1 and the face is a full unit square.
    Vector3 t = Vector3::cross(n, s);
    Vector3 c = n * 0.5f;
    quad(out, vertex(c - s * 0.5f - t * 0.5f, n, 0, 0), vertex(c + s * 0.5f - t * 0.5f, n, 1, 0),
         vertex(c + s * 0.5f + t * 0.5f, n, 1, 1), vertex(c - s * 0.5f + t * 0.5f, n, 0, 1));
  }
}

// A surface of revolution around y: radius(i) and height(i) for ring i of `rings`, with normals.
template <class Profile>
void lathe(std::vector<MeshVertex>& out, int rings, Profile profile) {
  // The profile is asked for levels 0 to `rings` inclusive, one more than there are bands.
  for (int i = 0; i < rings; ++i) {
    for (int k = 0; k < kSegments; ++k) {
      MeshVertex q[4];
      int idx = 0;
      // The corners go around the quad: two on this level, then two on the next in reverse. At k =
      // 23 the second angle is a full turn with u = 1 rather than 0, so the texture closes without
      // running backwards over the last segment.
      for (auto [ri, sk] : {std::pair{i, k}, std::pair{i, k + 1}, std::pair{i + 1, k + 1}, std::pair{i + 1, k}}) {
        float angle = 2 * mathf::pi * static_cast<float>(sk) / kSegments;
        float radius, height, nr, ny;
        profile(ri, radius, height, nr, ny);
        Vector3 dir{std::sin(angle), 0, std::cos(angle)};
        q[idx++] = vertex({dir.x * radius, height, dir.z * radius}, Vector3{dir.x * nr, ny, dir.z * nr},
                          static_cast<float>(sk) / kSegments, static_cast<float>(ri) / rings);
      }
      quad(out, q[0], q[1], q[2], q[3]);
    }
  }
}

// The texture's inscribed circle covers the disc whatever the radius. `up` turns the normal and
// also swaps the two rim points, so that the triangle order still agrees with it.
void disc(std::vector<MeshVertex>& out, float y, float radius, bool up) {
  Vector3 n{0, up ? 1.0f : -1.0f, 0};
  for (int k = 0; k < kSegments; ++k) {
    float a0 = 2 * mathf::pi * static_cast<float>(k) / kSegments;
    float a1 = 2 * mathf::pi * static_cast<float>(k + 1) / kSegments;
    MeshVertex c = vertex({0, y, 0}, n, 0.5f, 0.5f);
    MeshVertex p0 = vertex({std::sin(a0) * radius, y, std::cos(a0) * radius}, n, 0.5f + std::sin(a0) * 0.5f,
                           0.5f + std::cos(a0) * 0.5f);
    MeshVertex p1 = vertex({std::sin(a1) * radius, y, std::cos(a1) * radius}, n, 0.5f + std::sin(a1) * 0.5f,
                           0.5f + std::cos(a1) * 0.5f);
    if (up) out.insert(out.end(), {c, p0, p1});
    else out.insert(out.end(), {c, p1, p0});
  }
}

}  // namespace

std::vector<MeshVertex> buildPrimitive(PrimitiveType type) {
  std::vector<MeshVertex> out;
  switch (type) {
    case PrimitiveType::Cube: cube(out); break;
    case PrimitiveType::Sphere:
      // The normal's parts trace a half circle, and radius and height are half of them: level 0
      // gives radius 0 at height -0.5, level 6 radius 0.5 at 0, level 12 radius 0 at 0.5.
      lathe(out, kRings, [](int i, float& r, float& h, float& nr, float& ny) {
        float phi = mathf::pi * static_cast<float>(i) / kRings;  // 0 at the bottom pole
        nr = std::sin(phi);
        ny = -std::cos(phi);
        r = 0.5f * nr;
        h = 0.5f * ny;
      });
      break;
    case PrimitiveType::Cylinder:
      // A single band from y = -1 to 1. Its normals have no y part, while the discs bring their
      // own rim vertices, so the edges stay sharp.
      lathe(out, 1, [](int i, float& r, float& h, float& nr, float& ny) {
        r = 0.5f;
        h = i == 0 ? -1.0f : 1.0f;
        nr = 1;
        ny = 0;
      });
      disc(out, 1, 0.5f, true);
      disc(out, -1, 0.5f, false);
      break;
    case PrimitiveType::Capsule: {
      // Two half spheres of radius 0.5 joined by a straight band: height 2 in all.
      constexpr int half = kRings / 2;
      // Levels 6 and 7 share the widest angle but lie at -0.5 and 0.5, which makes the straight
      // band; levels 0 and 13 are the poles at -1 and 1.
      lathe(out, kRings + 1, [](int i, float& r, float& h, float& nr, float& ny) {
        int j = i <= half ? i : i - 1;  // ring `half` is repeated: the band between the caps
        float phi = mathf::pi * static_cast<float>(j) / kRings;
        nr = std::sin(phi);
        ny = -std::cos(phi);
        r = 0.5f * nr;
        h = 0.5f * ny + (i <= half ? -0.5f : 0.5f);
      });
      break;
    }
    case PrimitiveType::Plane: {
      Vector3 n{0, 1, 0};
      quad(out, vertex({-5, 0, -5}, n, 0, 0), vertex({-5, 0, 5}, n, 0, 1), vertex({5, 0, 5}, n, 1, 1),
           vertex({5, 0, -5}, n, 1, 0));
      break;
    }
    case PrimitiveType::Quad: {
      // Faces -z, towards a viewer who looks along +z.
      Vector3 n{0, 0, -1};
      quad(out, vertex({-0.5f, -0.5f, 0}, n, 0, 0), vertex({-0.5f, 0.5f, 0}, n, 0, 1), vertex({0.5f, 0.5f, 0}, n, 1, 1),
           vertex({0.5f, -0.5f, 0}, n, 1, 0));
      break;
    }
  }
  // A value outside the enum matches no case and gives an empty list.
  return out;
}

}  // namespace platform
