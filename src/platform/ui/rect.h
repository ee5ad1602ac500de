#pragma once
// An axis-aligned rectangle: position of its minimum corner and its size.
#include "platform/core/field_codec.h"
#include "platform/math/vector2.h"

namespace platform {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included on the minimum side, excluded on the maximum side.
  bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// [x, y, width, height]
template <>
struct FieldCodec<Rect> {
  static void read(const nlohmann::json& j, Rect& out, const LoadContext& ctx);
  static void write(const Rect& r, nlohmann::json& out);
};

}  // namespace platform
