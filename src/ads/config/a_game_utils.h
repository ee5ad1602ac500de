#pragma once
// Build settings of the ad layer and the store links. The cipher pass phrase is a build setting
// read from the file that assets/build.json names ("cipherPassFile"); it is never logged or shown.
#include <optional>
#include <string>

#include "ads/config/config_text.h"
#include "platform/core/run_static.h"

namespace MxtAdSdk {

struct AGameUtils {
  // Filled by the configuration document ("DN", "FlurryID").
  static inline platform::RunStatic<ConfigText> MORE_APPS_DN{ConfigText("")};
  static inline platform::RunStatic<ConfigText> FLURRY_ID{ConfigText("")};
  // The app's package identifier as the platform reports it, and its product name.
  static inline platform::RunStatic<ConfigText> PACKAGE_NAME{ConfigText("")};
  static inline platform::RunStatic<ConfigText> PRODUCT_NAME{ConfigText("")};

  // The pass phrase of the text cipher; empty until loadCipherPassword succeeded.
  static const std::string& Cipher_Passwords() { return cipherPassword_; }
  static void setCipherPassword(std::string phrase) { cipherPassword_ = std::move(phrase); }
  // Reads the pass phrase named by <assetsDir>/build.json ("cipherPassFile", a path relative
  // to assetsDir unless absolute; default "config-pass.txt"). On failure returns a message that
  // names the file and never the phrase, and leaves the phrase unchanged.
  static std::optional<std::string> loadCipherPassword(const std::string& assetsDir);

  // The publisher name of the configuration ("DN"), or the build's developer name while the
  // configuration has given none.
  static std::string moreAppsLink() {
    return "market://search?q=pub:" + (MORE_APPS_DN->empty() ? DEVELOPER_NAME->str() : MORE_APPS_DN->str());
  }
  static std::string rateUsLink() { return "market://details?id=" + PACKAGE_NAME->str(); }

  // The build's own names (assets/build.json settings "packageName" and "developerName"):
  // PACKAGE_NAME is what the platform reports as the app's package; the developer name stands in
  // for "DN" until a configuration document has named the publisher. Unset names stay as they are.
  static inline platform::RunStatic<ConfigText> DEVELOPER_NAME{ConfigText("")};
  static void useBuildNames(const std::string& packageName, const std::string& developerName) {
    if (!packageName.empty() && PACKAGE_NAME->empty()) PACKAGE_NAME = ConfigText(packageName);
    if (!developerName.empty()) DEVELOPER_NAME = ConfigText(developerName);
  }

 private:
  static inline std::string cipherPassword_;  // a build setting: survives runs
};

// Reads a pass phrase file: one line, the trailing line break dropped. No value and an
// error message (naming the file only) when it cannot be read or holds no phrase.
std::optional<std::string> readPassPhraseFile(const std::string& path, std::string& error);

}  // namespace MxtAdSdk
