/*
 * Turns text into a self-contained Base64 string and back under a pass phrase. Encrypt draws salt
 * and IV and passes them to encryptWith, which derives the key, encrypts and puts both in front of
 * the cipher bytes. tryDecrypt reads them back from there, so the pass phrase is all a reader
 * needs to supply.
 */
#include "ads/config/string_cipher.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "ads/config/base64.h"
#include "ads/config/rijndael256.h"
#include "ads/config/rijndael256_cbc.h"
#include "ads/config/utf8_text.h"

namespace MxtAdSdk {
namespace {

using Key = std::array<uint8_t, Rijndael256::kKeySize>;

// False only when OpenSSL itself fails.
bool deriveKey(std::string_view passPhrase, std::span<const uint8_t> salt, Key& key) {
  return PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                static_cast<int>(salt.size()), StringCipher::DerivationIterations,
                                static_cast<int>(key.size()), key.data()) == 1;
}

// Clears the key on every way out of the scope, exceptions included. It holds a reference, so it
// must be declared after the key it wipes.
struct KeyWipe {
  Key& key;
  ~KeyWipe() { OPENSSL_cleanse(key.data(), key.size()); }
};

}  // namespace

std::string StringCipher::encryptWith(std::string_view plainText, std::string_view passPhrase,
                                      std::span<const uint8_t, kSaltSize> salt, std::span<const uint8_t, kIvSize> iv) {
  Key key;
  KeyWipe wipe{key};
  if (!deriveKey(passPhrase, salt, key)) throw std::runtime_error("key derivation failed");
  Rijndael256 cipher(key);
  auto body = Rijndael256Cbc::encrypt(cipher, iv,
                                      std::span(reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size()));
  std::vector<uint8_t> all;
  all.reserve(kSaltSize + kIvSize + body.size());
  // The order salt, IV, body is what tryDecrypt expects. Empty plain text still has one padding
  // block, so it gives 96 bytes before Base64.
  all.insert(all.end(), salt.begin(), salt.end());
  all.insert(all.end(), iv.begin(), iv.end());
  all.insert(all.end(), body.begin(), body.end());
  return Base64::encode(all);
}

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
  std::array<uint8_t, kSaltSize + kIvSize> random;
  // One draw of 64 bytes serves both: the first 32 are the salt, the last 32 the IV.
  if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
    throw std::runtime_error("no random bytes from the system's random source");
  }
  return encryptWith(plainText, passPhrase, std::span(random).first<kSaltSize>(), std::span(random).last<kIvSize>());
}

std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
  return tryDecrypt(cipherText, passPhrase).value_or(std::string());
}

std::optional<std::string> StringCipher::tryDecrypt(std::string_view cipherText, std::string_view passPhrase) {
  auto bytes = Base64::decode(cipherText);
  // More than 64 bytes are required, which also makes the fixed-size spans below valid.
  if (!bytes || bytes->size() <= kSaltSize + kIvSize) return std::nullopt;
  std::span<const uint8_t> all(*bytes);
  auto salt = all.first<kSaltSize>();
  auto iv = all.subspan<kSaltSize, kIvSize>();
  auto body = all.subspan(kSaltSize + kIvSize);
  // Checked before the key derivation, so a truncated text does not cost 1000 iterations.
  if (body.size() % Rijndael256::kBlockSize != 0) return std::nullopt;
  Key key;
  KeyWipe wipe{key};
  if (!deriveKey(passPhrase, salt, key)) return std::nullopt;
  Rijndael256 cipher(key);
  auto plain = Rijndael256Cbc::decrypt(cipher, iv, body);
  // A wrong pass phrase usually shows up here, as padding that does not fit.
  if (!plain) return std::nullopt;
  std::string text = Utf8Text::fromBytes(*plain);
  // Freeing the vector would not clear the plain bytes; the returned string is left to the caller.
  OPENSSL_cleanse(plain->data(), plain->size());
  return text;
}

}  // namespace MxtAdSdk
