#pragma once
// The store page of an advertised game.
#include <string>
#include <string_view>

namespace MxtAdSdk {

inline std::string storeLink(std::string_view package) { return "market://details?id=" + std::string(package); }

}  // namespace MxtAdSdk
