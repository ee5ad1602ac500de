#pragma once
// The network order table: nine lists (by `mp_id`) of network keys in the order they are tried,
// all held in one list of entries in insertion order.
#include <cstdint>
#include <string>
#include <vector>

namespace MxtAdSdk {

struct ADNetwork {
  int32_t mp_id = 0;
  std::string network_adname;
  int32_t netowrk_adorder = 0;
  bool operator==(const ADNetwork&) const = default;
};

struct IDNetwork {
  std::vector<ADNetwork> adnetwork;
  void add_adnetwork(int32_t mp_id, std::string name, int32_t order) {
    adnetwork.push_back(ADNetwork{mp_id, std::move(name), order});
  }
};

struct NativeInsterAdOrder {
  IDNetwork idnetowrk;
  void addata(int32_t mp_id, std::string name, int32_t order) {
    idnetowrk.add_adnetwork(mp_id, std::move(name), order);
  }
};

}  // namespace MxtAdSdk
