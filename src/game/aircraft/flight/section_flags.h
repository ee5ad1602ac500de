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
  static void read(const nlohmann::json& j, std::vector<bool>& out, const LoadContext& ctx);
  static void write(const std::vector<bool>& v, nlohmann::json& out);
};
