#pragma once
// The order lists of the configuration (by `mp_id`): the attribute that sets each, its default
// order text, and the network keys that the mediation dispatcher recognises for it.
#include <array>
#include <span>
#include <string_view>

namespace MxtAdSdk {

struct OrderList {
  int mp_id;
  std::string_view attribute;
  std::string_view defaultOrder;
  std::span<const std::string_view> recognisedKeys;
};

struct AdNetworkKeys {
  static constexpr int kListCount = 9;
  static std::span<const OrderList> lists();
  static bool isRecognised(int mp_id, std::string_view key);
};

}  // namespace MxtAdSdk
