/*
 * Picks where the pass phrase comes from: a non-empty passFile decides alone, so its failure never
 * falls back to ADCFG_PASS, and an empty variable counts as unset.
 */
#include "app/adcfg/pass_phrase_source.h"

#include <cstdlib>

#include "ads/config/a_game_utils.h"

namespace adcfg {

std::optional<std::string> PassPhraseSource::read(std::string& error) const {
  if (!passFile.empty()) return MxtAdSdk::readPassPhraseFile(passFile, error);
  const char* env = std::getenv("ADCFG_PASS");
  if (env && *env) return std::string(env);
  error = "no pass phrase: give --pass-file FILE or set the environment variable ADCFG_PASS";
  return std::nullopt;
}

}  // namespace adcfg
