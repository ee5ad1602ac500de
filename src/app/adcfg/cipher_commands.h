#pragma once
// adcfg encrypt / decrypt (standard input to standard output) and pack (the build's step that
// writes an encrypted asset from its plain source).
#include <iosfwd>
#include <string>

namespace adcfg {

// Exit status: 0 done, 2 bad input (one message on `err`, nothing on `out`).
int encryptCommand(std::istream& in, std::ostream& out, std::ostream& err, const std::string& pass);
int decryptCommand(std::istream& in, std::ostream& out, std::ostream& err, const std::string& pass);
// Encrypts `source` into `target`, unless `target` already decrypts to exactly the source's
// content: a rebuild then leaves the shipped file (and its random salt) untouched. The target
// is replaced atomically. With `server`, every "{server}" of the source becomes that base URL
// (the configuration server's address, which the plain sources leave open).
int packCommand(const std::string& source, const std::string& target, std::ostream& err, const std::string& pass,
                const std::string& server = {});

// Reads a whole stream or file; false when it cannot be read.
bool readAll(std::istream& in, std::string& text);
bool readFile(const std::string& path, std::string& text);

}  // namespace adcfg
