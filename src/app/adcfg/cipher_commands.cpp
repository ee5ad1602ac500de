/*
 * Input is read whole into memory before anything is written, so a read or decryption failure
 * leaves the output untouched. pack goes further and builds its result in a temporary file beside
 * the target, which it renames over the target once the write has succeeded.
 */
#include "app/adcfg/cipher_commands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ads/config/string_cipher.h"

namespace adcfg {

using MxtAdSdk::StringCipher;

bool readAll(std::istream& in, std::string& text) {
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Empty input sets the fail state of `buffer`, not the bad state of `in`, so it counts as a
  // successful read of an empty text.
  if (in.bad()) return false;
  text = buffer.str();
  return true;
}

bool readFile(const std::string& path, std::string& text) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  return in && readAll(in, text);
}

int encryptCommand(std::istream& in, std::ostream& out, std::ostream& err, const std::string& pass) {
  std::string plain;
  if (!readAll(in, plain)) {
    err << "adcfg encrypt: standard input cannot be read\n";
    return 2;
  }
  out << StringCipher::Encrypt(plain, pass) << '\n';
  return 0;
}

int decryptCommand(std::istream& in, std::ostream& out, std::ostream& err, const std::string& pass) {
  std::string text;
  if (!readAll(in, text)) {
    err << "adcfg decrypt: standard input cannot be read\n";
    return 2;
  }
  auto plain = StringCipher::tryDecrypt(text, pass);
  if (!plain) {
    err << "adcfg decrypt: standard input does not decrypt: not Base64, too short, or not encrypted "
           "with this pass phrase\n";
    return 2;
  }
  // No line break is added, so the output is exactly the decrypted bytes.
  out << *plain;
  return 0;
}

int packCommand(const std::string& source, const std::string& target, std::ostream& err, const std::string& pass,
                const std::string& server) {
  std::string plain;
  if (!readFile(source, plain)) {
    err << "adcfg pack: cannot read " << source << '\n';
    return 2;
  }
  if (!server.empty()) {
    static const std::string placeholder = "{server}";
    // The search resumes behind the inserted address, so an address that itself contained the
    // placeholder could not loop forever.
    for (size_t at = plain.find(placeholder); at != std::string::npos; at = plain.find(placeholder, at + server.size()))
      plain.replace(at, placeholder.size(), server);
  }
  std::string existing;
  // A target that is absent or does not decrypt yields no match and is written anew. The
  // comparison uses the text after the placeholder is filled in, so a changed server also causes a
  // rewrite.
  if (readFile(target, existing) && StringCipher::tryDecrypt(existing, pass) == plain) return 0;
  std::error_code dirError;
  // A failure here is not reported by itself; it shows up when the temporary file cannot be
  // opened.
  if (auto parent = std::filesystem::path(target).parent_path(); !parent.empty())
    std::filesystem::create_directories(parent, dirError);
  std::string tmp = target + ".tmp";
  {
    // The inner scope closes the stream before the rename, and the flush brings out write errors
    // in time for the check.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << StringCipher::Encrypt(plain, pass) << '\n';
    out.flush();
    if (!out) {
      err << "adcfg pack: cannot write " << tmp << '\n';
      std::remove(tmp.c_str());
      return 2;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, target, ec);
  if (ec) {
    err << "adcfg pack: cannot replace " << target << ": " << ec.message() << '\n';
    std::remove(tmp.c_str());
    return 2;
  }
  return 0;
}

}  // namespace adcfg
