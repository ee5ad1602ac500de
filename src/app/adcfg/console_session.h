#pragma once
// The interactive console: asks for a pass phrase and a text, shows the text encrypted and
// the encryption decrypted again, and waits for a line before it ends.
#include <iosfwd>

namespace adcfg {

int consoleSession(std::istream& in, std::ostream& out);

}  // namespace adcfg
