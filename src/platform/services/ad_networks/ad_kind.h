#pragma once
// The kinds of ad a sandbox network serves, with the names used in assets/sandbox-ads.json and
// in the captions of test ads.
#include <array>
#include <optional>
#include <string_view>

namespace platform {

enum class AdKind { Interstitial, Banner, Rewarded, Native, Splash };

inline constexpr std::array<AdKind, 5> kAllAdKinds = {AdKind::Interstitial, AdKind::Banner, AdKind::Rewarded,
                                                      AdKind::Native, AdKind::Splash};

constexpr std::string_view adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Banner: return "banner";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::Native: return "native";
    case AdKind::Splash: return "splash";
  }
  return "?";
}

constexpr std::optional<AdKind> adKindFromName(std::string_view name) {
  for (AdKind k : kAllAdKinds)
    if (adKindName(k) == name) return k;
  return std::nullopt;
}

}  // namespace platform
