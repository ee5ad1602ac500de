#pragma once
// A curve of keys (time, value, in and out tangents) evaluated by cubic Hermite interpolation
// between neighbouring keys; before the first key and after the last the end values hold.
// Scene form: [[time, value], ...] or [{"time": t, "value": v, "inTangent": a, "outTangent": b}];
// a tangent left out (NaN in code) is the slope towards the neighbouring key, so keys given without tangents
// make a piecewise linear curve.
#include <vector>

#include "platform/core/field_codec.h"

namespace game {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // Keys without tangents: a piecewise linear curve through the points.
  static AnimationCurve linear(std::initializer_list<std::pair<float, float>> points);

  // 0 for a curve without keys. Allocates nothing.
  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace game

template <>
struct platform::FieldCodec<game::AnimationCurve> {
  static void read(const nlohmann::json& j, game::AnimationCurve& out, const LoadContext& ctx);
  static void write(const game::AnimationCurve& c, nlohmann::json& out);
};
