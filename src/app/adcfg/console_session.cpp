/*
 * A straight run of prompts and answers; prompts are flushed so that they are visible before the
 * read blocks.
 */
#include "app/adcfg/console_session.h"

#include <iostream>
#include <string>

#include "ads/config/string_cipher.h"

namespace adcfg {
namespace {

// A console line without its line break (CR LF or LF).
void readLine(std::istream& in, std::string& line) {
  // At the end of input the line stays empty, so the session runs through with empty answers
  // instead of hanging.
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

int consoleSession(std::istream& in, std::ostream& out) {
  using MxtAdSdk::StringCipher;
  std::string password, plain, ignored;
  out << "Please enter a password to use:\n" << std::flush;
  readLine(in, password);
  out << "Please enter a string to encrypt:\n" << std::flush;
  readLine(in, plain);
  out << "\n";
  std::string encrypted = StringCipher::Encrypt(plain, password);
  out << "Your encrypted string is:\n" << encrypted << "\n\n";
  // Decrypts the text just produced rather than echoing the input, so the output demonstrates the
  // full round trip.
  out << "Your decrypted string is:\n" << StringCipher::Decrypt(encrypted, password) << "\n\n";
  out << "Press any key to exit...\n" << std::flush;
  readLine(in, ignored);
  return 0;
}

}  // namespace adcfg
