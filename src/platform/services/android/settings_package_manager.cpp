/*
 * Fills a set of package ids from the run settings and answers lookups from it; without the key
 * nothing is installed and no problem is reported.
 */
#include "platform/services/android/settings_package_manager.h"

namespace platform {

SettingsPackageManager::SettingsPackageManager(const nlohmann::json& settings, std::string* problems) {
  auto it = settings.find("installedPackages");
  if (it == settings.end()) return;
  if (!it->is_array()) {
    if (problems) *problems += "settings: installedPackages: expected a list of package ids\n";
    return;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const auto& v = (*it)[i];
    // Empty texts are reported like non-texts: ["com.a", 5, ""] installs one package and names
    // indexes 1 and 2.
    if (v.is_string() && !v.get<std::string>().empty()) installed_.insert(v.get<std::string>());
    else if (problems)
      *problems += "settings: installedPackages[" + std::to_string(i) + "]: expected a package id text\n";
  }
}

bool SettingsPackageManager::isInstalled(std::string_view packageId) const {
  return installed_.find(packageId) != installed_.end();
}

void SettingsPackageManager::uninstall(std::string_view packageId) {
  // The set's transparent comparison lets find take the view without building a string.
  auto it = installed_.find(packageId);
  if (it != installed_.end()) installed_.erase(it);
}

}  // namespace platform
