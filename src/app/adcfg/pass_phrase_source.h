#pragma once
// Where adcfg takes the pass phrase from: the file given with --pass-file, else the environment
// variable ADCFG_PASS. Never from an argument, so it stays out of shell histories and process
// lists; never printed.
#include <optional>
#include <string>

namespace adcfg {

struct PassPhraseSource {
  std::string passFile;  // from --pass-file; empty: use ADCFG_PASS

  // The phrase, or no value and a message in `error` that names where it was looked for.
  std::optional<std::string> read(std::string& error) const;
};

}  // namespace adcfg
