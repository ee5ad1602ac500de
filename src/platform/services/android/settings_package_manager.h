#pragma once
// Installed packages taken from the run settings: "installedPackages": ["com.example.game", ...].
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/services/android/package_manager.h"

namespace platform {

class SettingsPackageManager final : public PackageManager {
 public:
  SettingsPackageManager() = default;
  // Reads settings["installedPackages"]; entries that are not texts are skipped and described in
  // `problems` (one line each, naming the index).
  explicit SettingsPackageManager(const nlohmann::json& settings, std::string* problems = nullptr);

  bool isInstalled(std::string_view packageId) const override;
  void install(std::string packageId) { installed_.insert(std::move(packageId)); }
  void uninstall(std::string_view packageId);

 private:
  std::set<std::string, std::less<>> installed_;
};

}  // namespace platform
