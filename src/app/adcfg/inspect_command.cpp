/*
 * Replays configuration documents against the game's own global state, with a local log and
 * in-memory preferences put in place of the real ones. The documents go in by order of the file
 * list, since later ones act on what earlier ones stored. The store is dumped before the final
 * reset clears it.
 */
#include "app/adcfg/inspect_command.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "ads/config/a_game_utils.h"
#include "ads/config/config_environment.h"
#include "ads/config/config_store_json.h"
#include "ads/config/string_cipher.h"
#include "ads/config/zorvik_ads.h"
#include "app/adcfg/cipher_commands.h"
#include "platform/core/log.h"
#include "platform/core/run_static.h"
#include "platform/prefs/prefs.h"

namespace adcfg {

using namespace MxtAdSdk;

int inspectCommand(const InspectOptions& options, const std::string& pass, std::ostream& out, std::ostream& err) {
  // Files are read before any global state is touched, so an unreadable one ends the command
  // without a partial result.
  std::vector<std::string> texts;
  for (const auto& file : options.files) {
    std::string text;
    if (!readFile(file, text)) {
      err << "adcfg inspect: cannot read " << file << '\n';
      return 2;
    }
    texts.push_back(std::move(text));
  }

  platform::RunStatics::resetAll();
  platform::Log log;
  log.capture();
  platform::Prefs prefs;  // in memory: nothing is written
  auto& env = ConfigContext::environment.get();
  env.log = &log;
  env.prefs = &prefs;
  env.android = options.android;
  env.seed = options.seed;
  AGameUtils::setCipherPassword(pass);

  std::optional<std::string> firstError;
  auto noteError = [&](const std::string& file, const std::string& what) {
    // The first problem wins, so a decryption failure is not displaced by a parse error that
    // follows from it.
    if (!firstError) firstError = file + ": " + what;
  };
  // Parse errors of the game reach the log; the first one is also the result's "error".
  auto parseErrorSince = [&](size_t lineCount) -> std::optional<std::string> {
    const auto& lines = log.capture().lines();
    // Starting at the line count taken before the document was handled ties an error to its own
    // file. The 18 characters cut off are the length of the prefix "ad configuration: ".
    for (size_t i = lineCount; i < lines.size(); ++i) {
      if (lines[i].rfind("ad configuration: ", 0) == 0) return lines[i].substr(18);
    }
    return std::nullopt;
  };

  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string& file = options.files[i];
    std::string plainText = texts[i];
    if (!options.plain) {
      auto decrypted = StringCipher::tryDecrypt(texts[i], pass);
      if (!decrypted)
        noteError(file, "does not decrypt with the pass phrase (not Base64, too short, or another phrase)");
      // A document that does not decrypt is still handed on, as an empty text, so the remaining
      // files are processed and the JSON is printed.
      plainText = decrypted.value_or(std::string());
    }
    size_t before = log.capture().lines().size();
    if (i == 0) {
      // The first document is parsed directly; later ones are skipped once HaltEverything is set.
      ZorvikAds::temp_parsingxml(plainText);  // the packed local document
    } else if (!*ZorvikAds::HaltEverything) {
      // A delivered fetch, as ZorvikAds::init hands it over after decryption.
      ZorvikAds::isadIDS_loadcounter = 2;
      ZorvikAds::setDataObj(plainText);
    }
    if (auto e = parseErrorSince(before)) noteError(file, *e);
  }

  nlohmann::ordered_json result = ConfigStoreJson::dump();
  // Stays a JSON null when no document stored the key, which keeps "not set" distinct from an
  // empty string.
  nlohmann::ordered_json startAppId;
  if (prefs.hasKey("StartAppID")) startAppId = prefs.getString("StartAppID");
  result["prefs"] = {{"StartAppID", startAppId}};
  result["log"] = log.capture().lines();
  if (firstError) result["error"] = *firstError;
  out << result.dump(2) << '\n';
  // The environment holds the addresses of the local log and prefs, so the reset has to come
  // before they go out of scope.
  platform::RunStatics::resetAll();
  return 0;
}

}  // namespace adcfg
