/*
 * Samples keyed poses onto a transform and converts them from and to JSON. Position and rotation
 * are independent channels: apply samples each from just the keys that carry it, and leaves a
 * channel with no keys untouched on the target. The search relies on the keys being in time order,
 * which read enforces.
 */
#include "platform/anim/keyframes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/transform.h"
#include "platform/math/mathf.h"

namespace platform {

namespace {

Vector3 vector(const nlohmann::json& j, const LoadContext& ctx, const std::string& where) {
  if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
    ctx.fail(where + "expected [x, y, z]");
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// The channel's value at t from the keys that give it; none when no key gives it.
template <class T, class Get, class Mix>
std::optional<T> channel(const std::vector<Keyframe>& keys, float t, Get get, Mix mix) {
  const Keyframe* before = nullptr;
  const Keyframe* after = nullptr;
  for (const Keyframe& k : keys) {
    if (!get(k)) continue;
    // In time order, before ends as the last key at or before t, and after as the first at or
    // after it. With two keys at 1 s, times just under 1 blend towards the first and 1 itself
    // shows the second, which makes a jump.
    if (k.time <= t) before = &k;
    if (k.time >= t && !after) after = &k;
  }
  if (!before && !after) return std::nullopt;
  if (!before) return *get(*after);
  // Past the last key its value holds. Equal times also return here, which keeps the division
  // below from dividing by zero.
  if (!after || after == before || after->time <= before->time) return *get(*before);
  // Keys at 0 and 2 with t = 0.5 give a fraction of 0.25.
  return mix(*get(*before), *get(*after), (t - before->time) / (after->time - before->time));
}

}  // namespace

void Keyframes::apply(float t, Transform& target) const {
  if (keys.empty()) return;
  auto p = channel<Vector3>(
      keys, t, [](const Keyframe& k) { return k.position; },
      [](Vector3 a, Vector3 b, float f) { return a + (b - a) * f; });
  auto r = channel<Quaternion>(
      keys, t, [](const Keyframe& k) { return k.rotation; },
      [](Quaternion a, Quaternion b, float f) { return Quaternion::slerp(a, b, f); });
  if (p) target.setLocalPosition(*p);
  if (r) target.setLocalRotation(*r);
}

void Keyframes::read(const nlohmann::json& j, Keyframes& out, const LoadContext& ctx, const std::string& where) {
  if (!j.is_array()) ctx.fail(where + "keys: expected a list of {\"time\", \"position\", \"rotation\"}");
  out.keys.clear();
  for (const auto& k : j) {
    if (!k.is_object() || !k.contains("time") || !k["time"].is_number())
      ctx.fail(where + "keys: each key is {\"time\": seconds, \"position\": [x, y, z], \"rotation\": [x, y, z]}");
    Keyframe key;
    key.time = k["time"].get<float>();
    for (auto& [name, value] : k.items()) {
      if (name == "time") continue;
      if (name == "position") key.position = vector(value, ctx, where + "keys: position: ");
      else if (name == "rotation") key.rotation = Quaternion::euler(vector(value, ctx, where + "keys: rotation: "));
      else ctx.fail(where + "keys: unknown key '" + name + "'");
    }
    // Equal times are accepted, so a jump can be keyed.
    if (!out.keys.empty() && key.time < out.keys.back().time) ctx.fail(where + "keys: times must not go back");
    out.keys.push_back(key);
  }
}

nlohmann::json Keyframes::write() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Keyframe& k : keys) {
    nlohmann::json key = {{"time", k.time}};
    if (k.position) key["position"] = {k.position->x, k.position->y, k.position->z};
    if (k.rotation) {
      // The angles are worked out from the stored quaternion, so they can differ from those read
      // while meaning the same rotation.
      Vector3 e = k.rotation->eulerAngles();
      key["rotation"] = {e.x, e.y, e.z};
    }
    list.push_back(key);
  }
  return list;
}

}  // namespace platform
