#pragma once
// A flag as the ad layer's log lines write it.
namespace MxtAdSdk {

inline const char* boolText(bool b) { return b ? "True" : "False"; }

}  // namespace MxtAdSdk
