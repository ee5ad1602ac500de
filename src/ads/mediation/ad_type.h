#pragma once
// The interstitial placement kinds the game asks for.
namespace MxtAdSdk {

enum class AdType { SELECTION = 0, GP = 1, EXIT = 2 };

}  // namespace MxtAdSdk
