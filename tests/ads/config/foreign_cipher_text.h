#pragma once
// A cipher text that is refused under a given pass phrase. Decrypting with the wrong key gives
// random bytes whose last byte happens to be a valid one-byte padding about once in 256 tries,
// so a fresh encryption under the other phrase is drawn until ours refuses it.
#include <string>
#include <string_view>

#include "ads/config/string_cipher.h"

inline std::string cipherTextRefusedUnder(std::string_view passPhrase, std::string_view plainText,
                                          std::string_view otherPhrase = "Other1Pass2Here3") {
  for (;;) {
    std::string c = MxtAdSdk::StringCipher::Encrypt(plainText, otherPhrase);
    if (!MxtAdSdk::StringCipher::tryDecrypt(c, passPhrase)) return c;
  }
}
