/*
 * Turns a JSON list of simple solids into one triangle list with its bounds. buildModel() parses
 * the text and hands each part to readPart(), which checks the fields, fills a Part and lets a
 * shape function append triangles. Those functions work on a unit shape around the origin and send
 * each corner through vertexOf(), which applies size, rotation, position, colour and finish.
 * Triangles share no vertices, so faces that meet at an edge can keep normals of their own.
 */
#include "platform/render/model_mesh.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/math/mathf.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

namespace {

constexpr int kRoundSegments = 14;

// Rotation and size are already folded into toModel; they are kept apart as well because normals
// need the inverse of the size and no translation.
struct Part {
  Matrix4x4 toModel;
  Quaternion rotation;
  Vector3 size;
  float color[4];
  float finish;
};

// Example: the wedge's slope has normal (0, 0.71, 0.71); with size y 1 and z 4 the division gives
// (0, 0.71, 0.18), upright as such a long slope needs. The limit of 1e-4 keeps a part flattened to
// size 0 from dividing by zero.
ModelVertex vertexOf(const Part& p, Vector3 local, Vector3 normal, float u, float v) {
  Vector3 at = p.toModel.multiplyPoint3x4(local);
  // Normals of a scaled solid: divide by the scale, then turn.
  Vector3 n{normal.x / std::max(p.size.x, 1e-4f), normal.y / std::max(p.size.y, 1e-4f),
            normal.z / std::max(p.size.z, 1e-4f)};
  n = (p.rotation * n).normalized();
  ModelVertex out{};
  out.position[0] = at.x;
  out.position[1] = at.y;
  out.position[2] = at.z;
  out.normal[0] = n.x;
  out.normal[1] = n.y;
  out.normal[2] = n.z;
  out.uv[0] = u;
  out.uv[1] = v;
  std::copy(p.color, p.color + 4, out.color);
  out.finish = p.finish;
  return out;
}

// The corners must run in order around the face: the triangles are 0 1 2 and 0 2 3, so a crossed
// order would fold the quad over itself.
void face(std::vector<ModelVertex>& out, const Part& p, const Vector3 (&c)[4], Vector3 n) {
  ModelVertex a = vertexOf(p, c[0], n, 0, 0), b = vertexOf(p, c[1], n, 1, 0), d = vertexOf(p, c[2], n, 1, 1),
              e = vertexOf(p, c[3], n, 0, 1);
  out.insert(out.end(), {a, b, d, a, d, e});
}

void triangle(std::vector<ModelVertex>& out, const Part& p, Vector3 a, Vector3 b, Vector3 c, Vector3 n) {
  out.insert(out.end(), {vertexOf(p, a, n, 0, 0), vertexOf(p, b, n, 1, 0), vertexOf(p, c, n, 0, 1)});
}

void box(std::vector<ModelVertex>& out, const Part& p) {
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (Vector3 n : normals) {
    // The first axis must not be parallel to the normal, or the cross product is zero and the face
    // collapses. So top and bottom take x, the other four y.
    Vector3 s = std::fabs(n.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    Vector3 t = Vector3::cross(n, s);
    Vector3 c = n * 0.5f;
    face(out, p, {c - s * 0.5f - t * 0.5f, c + s * 0.5f - t * 0.5f, c + s * 0.5f + t * 0.5f, c - s * 0.5f + t * 0.5f},
         n);
  }
}

// The slope's normal (0, 1, 1) is at right angles to its rise (0, 1, -1) on the unit shape;
// vertexOf() corrects it for other sizes.
void wedge(std::vector<ModelVertex>& out, const Part& p) {
  // Corners of the cross-section in y-z: back bottom, front bottom, back top.
  const float x0 = -0.5f, x1 = 0.5f;
  Vector3 bb0{x0, -0.5f, -0.5f}, fb0{x0, -0.5f, 0.5f}, bt0{x0, 0.5f, -0.5f};
  Vector3 bb1{x1, -0.5f, -0.5f}, fb1{x1, -0.5f, 0.5f}, bt1{x1, 0.5f, -0.5f};
  face(out, p, {bb0, fb0, fb1, bb1}, {0, -1, 0});                     // bottom
  face(out, p, {bb0, bb1, bt1, bt0}, {0, 0, -1});                     // back
  face(out, p, {fb0, bt0, bt1, fb1}, Vector3{0, 1, 1}.normalized());  // slope
  triangle(out, p, bb0, bt0, fb0, {-1, 0, 0});
  triangle(out, p, bb1, fb1, bt1, {1, 0, 0});
}

// Side corners take the outward direction at their own angle, so the side shades smoothly; the
// caps repeat the rim positions with vertical normals, which keeps the rims sharp.
void cylinder(std::vector<ModelVertex>& out, const Part& p) {
  for (int k = 0; k < kRoundSegments; ++k) {
    float a0 = 2 * mathf::pi * static_cast<float>(k) / kRoundSegments;
    float a1 = 2 * mathf::pi * static_cast<float>(k + 1) / kRoundSegments;
    Vector3 d0{std::sin(a0) * 0.5f, 0, std::cos(a0) * 0.5f}, d1{std::sin(a1) * 0.5f, 0, std::cos(a1) * 0.5f};
    Vector3 n0 = d0 * 2.0f, n1 = d1 * 2.0f;
    Vector3 lo{0, -0.5f, 0}, hi{0, 0.5f, 0};
    out.insert(out.end(),
               {vertexOf(p, d0 + lo, n0, 0, 0), vertexOf(p, d1 + lo, n1, 1, 0), vertexOf(p, d1 + hi, n1, 1, 1),
                vertexOf(p, d0 + lo, n0, 0, 0), vertexOf(p, d1 + hi, n1, 1, 1), vertexOf(p, d0 + hi, n0, 0, 1)});
    triangle(out, p, hi, d0 + hi, d1 + hi, {0, 1, 0});
    triangle(out, p, lo, d1 + lo, d0 + lo, {0, -1, 0});
  }
}

// Ring 0 is the bottom pole and ring 7 the top. A pole ring shrinks to a point, so one triangle of
// each quad there has no area. With radius 0.5, twice a position is its unit normal.
void sphere(std::vector<ModelVertex>& out, const Part& p) {
  constexpr int rings = 7;
  auto at = [](int ring, int seg) {
    float phi = mathf::pi * static_cast<float>(ring) / rings;
    float theta = 2 * mathf::pi * static_cast<float>(seg) / kRoundSegments;
    return Vector3{std::sin(phi) * std::sin(theta) * 0.5f, -std::cos(phi) * 0.5f,
                   std::sin(phi) * std::cos(theta) * 0.5f};
  };
  for (int i = 0; i < rings; ++i)
    for (int k = 0; k < kRoundSegments; ++k) {
      Vector3 a = at(i, k), b = at(i, k + 1), c = at(i + 1, k + 1), d = at(i + 1, k);
      out.insert(out.end(),
                 {vertexOf(p, a, a * 2.0f, 0, 0), vertexOf(p, b, b * 2.0f, 1, 0), vertexOf(p, c, c * 2.0f, 1, 1),
                  vertexOf(p, a, a * 2.0f, 0, 0), vertexOf(p, c, c * 2.0f, 1, 1), vertexOf(p, d, d * 2.0f, 0, 1)});
    }
}

// A missing key is no fault and gives the fallback; a malformed one fails and leaves the fallback
// in `out`.
bool readVector(const nlohmann::json& part, const char* key, Vector3 fallback, Vector3& out, std::string& error) {
  out = fallback;
  // Must come before the lookup: operator[] on a const object is undefined for a missing key.
  if (!part.contains(key)) return true;
  const auto& v = part[key];
  if (!v.is_array() || v.size() != 3 || !std::all_of(v.begin(), v.end(), [](const auto& x) { return x.is_number(); })) {
    error = std::string("'") + key + "' must be three numbers";
    return false;
  }
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  return true;
}

// The shape function runs last, after the other fields are checked, so a refused part appends
// nothing.
bool readPart(const nlohmann::json& j, std::vector<ModelVertex>& out, std::string& error) {
  if (!j.is_object()) {
    error = "is not an object";
    return false;
  }
  std::string shape = j.value("shape", "");
  Vector3 position, size, rotation;
  if (!readVector(j, "position", {0, 0, 0}, position, error) || !readVector(j, "size", {1, 1, 1}, size, error) ||
      !readVector(j, "rotation", {0, 0, 0}, rotation, error))
    return false;
  Part p{};
  p.rotation = Quaternion::euler(rotation);
  p.size = size;
  p.toModel = Matrix4x4::trs(position, p.rotation, size);
  // One branch is a temporary, so this makes a copy that the reference keeps alive. Without a
  // colour it is null, which fits neither case below and is refused.
  const auto& color = j.contains("color") ? j["color"] : nlohmann::json();
  float shade = j.value("shade", 1.0f);
  if (color.is_string() && color.get<std::string>() == "paint") {
    p.color[0] = p.color[1] = p.color[2] = shade;
    p.color[3] = 1;
  } else if (color.is_array() && (color.size() == 3 || color.size() == 4) &&
             std::all_of(color.begin(), color.end(), [](const auto& x) { return x.is_number(); })) {
    // Example: 0.5, 0.2, 0.1 with shade 0.5 becomes 0.25, 0.1, 0.05. Nothing is clamped.
    for (int i = 0; i < 3; ++i) p.color[i] = color[static_cast<size_t>(i)].get<float>() * shade;
    p.color[3] = 0;
  } else {
    error = "'color' must be \"paint\" or three numbers";
    return false;
  }
  std::string finish = j.value("finish", "matte");
  if (finish == "matte") p.finish = static_cast<float>(ModelFinish::Matte);
  else if (finish == "glow") p.finish = static_cast<float>(ModelFinish::Glow);
  else if (finish == "glass") p.finish = static_cast<float>(ModelFinish::Glass);
  else {
    error = "unknown finish '" + finish + "' (matte, glow or glass)";
    return false;
  }
  if (shape == "box") box(out, p);
  else if (shape == "cylinder") cylinder(out, p);
  else if (shape == "wedge") wedge(out, p);
  else if (shape == "sphere") sphere(out, p);
  else {
    error = "unknown shape '" + shape + "' (box, cylinder, wedge or sphere)";
    return false;
  }
  return true;
}

}  // namespace

bool buildModel(std::string_view text, ModelMesh& out, std::string& error) {
  out = {};
  // The last argument turns exceptions off: bad text gives a discarded value instead.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "is not JSON";
    return false;
  }
  if (!doc.is_object() || !doc.contains("parts") || !doc["parts"].is_array() || doc["parts"].empty()) {
    error = "needs a non-empty list \"parts\"";
    return false;
  }
  const auto& parts = doc["parts"];
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string why;
    if (!readPart(parts[i], out.vertices, why)) {
      error = "part " + std::to_string(i) + ": " + why;
      // Parts before the faulty one have already been appended; the caller must not get half a
      // model.
      out = {};
      return false;
    }
  }
  // Inside-out bounds, so that the first vertex sets both ends. There is one, since the list is
  // not empty and each accepted shape appends vertices.
  for (int a = 0; a < 3; ++a) {
    out.boundsMin[a] = 1e30f;
    out.boundsMax[a] = -1e30f;
  }
  for (const ModelVertex& v : out.vertices)
    for (int a = 0; a < 3; ++a) {
      out.boundsMin[a] = std::min(out.boundsMin[a], v.position[a]);
      out.boundsMax[a] = std::max(out.boundsMax[a], v.position[a]);
    }
  return true;
}

}  // namespace platform
