#pragma once
// The id ladder of an adapter: two booleans that pick the custom, the middle or the last ad-unit
// id for the next load, and drive up to two retries after failed loads.
#include <string>

namespace MxtAdSdk {

struct IdLadder {
  bool& check1;
  bool& check2;

  void reset() { check1 = check2 = false; }
  void skipToLast() { check1 = check2 = true; }
  const std::string& pick(const std::string& custom, const std::string& middle, const std::string& last) const {
    if (!check1) return custom;
    return check2 ? last : middle;
  }
  // After a failed load: true when the load is to be repeated with the next id.
  bool step() {
    if (!check1) return check1 = true;
    if (!check2) return check2 = true;
    return false;
  }
};

}  // namespace MxtAdSdk
