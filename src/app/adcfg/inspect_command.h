#pragma once
// adcfg inspect: runs the game's start-up handling of configuration documents and prints the
// resulting store as one JSON object. The first file is the packed local document, each
// further file a delivered fetch.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace adcfg {

struct InspectOptions {
  bool plain = false;    // the files are not encrypted
  bool android = false;  // the house-ad lists as on Android (nothing counts as installed)
  std::optional<uint64_t> seed;
  std::vector<std::string> files;  // local [account [global]]
};

// Exit status 0 with the JSON on `out` (documents that do not decrypt or parse are part of the
// result); 2 when a file cannot be read.
int inspectCommand(const InspectOptions& options, const std::string& pass, std::ostream& out, std::ostream& err);

}  // namespace adcfg
