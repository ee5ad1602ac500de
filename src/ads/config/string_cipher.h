#pragma once
// The password-based text cipher shared by every encrypted file of the ad layer: the
// configuration documents, the packed local document, the loading words and the privacy text.
// Base64 text of salt (32 bytes) | IV (32 bytes) | Rijndael-256-CBC cipher bytes; the key is
// PBKDF2-HMAC-SHA1 (1000 iterations) of the pass phrase's UTF-8 bytes and the salt.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace MxtAdSdk {

class StringCipher {
 public:
  static constexpr int Keysize = 256;  // bits, of the key and of the block
  static constexpr int DerivationIterations = 1000;
  static constexpr size_t kSaltSize = 32;
  static constexpr size_t kIvSize = 32;

  // Fresh salt and IV from the system's cryptographic random source.
  static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
  // The plain text, or empty text on any failure (bad Base64, no cipher bytes, bad padding).
  static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

  // The plain text, or no value when the text does not decrypt (so that an empty plain text
  // can be told from a failure).
  static std::optional<std::string> tryDecrypt(std::string_view cipherText, std::string_view passPhrase);

  // Encrypt with the given salt and IV (reproducible output for tests and tools).
  static std::string encryptWith(std::string_view plainText, std::string_view passPhrase,
                                 std::span<const uint8_t, kSaltSize> salt, std::span<const uint8_t, kIvSize> iv);
};

}  // namespace MxtAdSdk
