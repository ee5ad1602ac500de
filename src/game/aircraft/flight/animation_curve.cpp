/*
 * Builds, evaluates, loads and saves keyed curves. The constructor sorts the keys and replaces NaN
 * tangents with slopes, so Evaluate can rely on ordered keys and blend the two around the
 * requested time. Loading checks each key, marks omitted tangents as NaN and leaves filling them
 * to the constructor.
 */
#include "game/aircraft/flight/animation_curve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace game {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  auto slope = [&](size_t a, size_t b) {
    float dt = keys_[b].time - keys_[a].time;
    // Keys at the same time get slope 0, which avoids dividing by zero.
    return dt > 0 ? (keys_[b].value - keys_[a].value) / dt : 0.0f;
  };
  for (size_t i = 0; i < keys_.size(); ++i) {
    // For keys (0, 0) and (2, 4), the second key's inTangent and the first key's outTangent both
    // become 2. The outer tangents at the two ends become 0.
    if (std::isnan(keys_[i].inTangent)) keys_[i].inTangent = i > 0 ? slope(i - 1, i) : 0;
    if (std::isnan(keys_[i].outTangent)) keys_[i].outTangent = i + 1 < keys_.size() ? slope(i, i + 1) : 0;
  }
}

AnimationCurve AnimationCurve::linear(std::initializer_list<std::pair<float, float>> points) {
  std::vector<Keyframe> keys;
  for (auto& p : points) keys.push_back({p.first, p.second, NAN, NAN});
  return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  // The negated comparison also catches a NaN time, which yields the first value and never reaches
  // the search.
  if (!(t > keys_.front().time)) return keys_.front().value;
  if (!(t < keys_.back().time)) return keys_.back().value;
  // First key after t.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  // Here t lies strictly between the first and last times, so the search result is neither begin
  // nor end and the key before it exists.
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float dt = b.time - a.time;
  if (!(dt > 0)) return b.value;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time, hence the factor dt. For linear keys (0, 0) and (2, 4)
  // at t = 1, s is 0.5 and the sum is 0 + 0.5 + 2 - 0.5 = 2.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace game

namespace platform {

void FieldCodec<game::AnimationCurve>::read(const nlohmann::json& j, game::AnimationCurve& out,
                                            const LoadContext& ctx) {
  if (!j.is_array()) ctx.fail(std::string("expected a list of curve keys, got ") + jsonTypeName(j));
  std::vector<game::Keyframe> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& k = j[i];
    game::Keyframe key{0, 0, NAN, NAN};
    auto number = [&](const nlohmann::json& v, const char* what) {
      if (!v.is_number())
        ctx.fail("curve key " + std::to_string(i) + ": " + what + " must be a number, got " + jsonTypeName(v));
      return v.get<float>();
    };
    if (k.is_array() && k.size() == 2) {
      key.time = number(k[0], "time");
      key.value = number(k[1], "value");
    } else if (k.is_object() && k.contains("time") && k.contains("value")) {
      key.time = number(k["time"], "time");
      key.value = number(k["value"], "value");
      if (k.contains("inTangent")) key.inTangent = number(k["inTangent"], "inTangent");
      if (k.contains("outTangent")) key.outTangent = number(k["outTangent"], "outTangent");
    } else {
      ctx.fail("curve key " + std::to_string(i) + ": expected [time, value] or {\"time\", \"value\"}");
    }
    // Loaded times must strictly increase; equal times are refused here, although the constructor
    // accepts them.
    if (i > 0 && !(key.time > keys.back().time)) ctx.fail("curve key " + std::to_string(i) + ": times must increase");
    keys.push_back(key);
  }
  out = game::AnimationCurve(std::move(keys));
}

// Writes the tangents as filled in by the constructor, so a key loaded without them is saved with
// explicit slopes.
void FieldCodec<game::AnimationCurve>::write(const game::AnimationCurve& c, nlohmann::json& out) {
  out = nlohmann::json::array();
  for (auto& k : c.keys())
    out.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
}

}  // namespace platform
