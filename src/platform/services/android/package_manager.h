#pragma once
// The device's package manager: which apps are installed.
#include <string_view>

namespace platform {

class PackageManager {
 public:
  virtual ~PackageManager() = default;
  virtual bool isInstalled(std::string_view packageId) const = 0;
};

}  // namespace platform
