#pragma once
// One flag per wing section ([true, false, ...] in scenes).
#include <vector>

#include "platform/core/field_codec.h"

namespace game {
using SectionFlags = std::vector<bool>;
// True when `flags` has an entry for `index` and it is set.
inline bool sectionFlag(const SectionFlags& flags, int index) {
  return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
}
}  // namespace game

template <>
struct platform::FieldCodec<std::vector<bool>> {
  static void read(const nlohmann::json& j, std::vector<bool>& out, const LoadContext& ctx) {
    if (!j.is_array()) ctx.fail(std::string("expected a list of true/false, got ") + jsonTypeName(j));
    out.assign(j.size(), false);
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_boolean())
        ctx.fail("entry " + std::to_string(i) + ": expected true or false, got " + jsonTypeName(j[i]));
      out[i] = j[i].get<bool>();
    }
  }
  static nlohmann::json write(const std::vector<bool>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (bool b : v) a.push_back(b);
    return a;
  }
  static ReflectNode node(std::vector<bool>& v) { return ReflectNode::ofValue(write(v)); }
};
