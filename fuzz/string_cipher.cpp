// StringCipher with arbitrary text and pass phrases. Input: pass phrase, NUL, text.
// Properties:
//  - Decrypt of any text gives a text (empty on failure) and never raises; tryDecrypt agrees
//    with it, and what it gives is well-formed UTF-8;
//  - Decrypt(Encrypt(t, p), p) is t for well-formed UTF-8 text t (the UTF-8 reading of t
//    otherwise), with a fixed salt and IV as well as with random ones; two encryptions differ.
#include <array>
#include <cstdint>
#include <string>

#include "ads/config/string_cipher.h"
#include "ads/config/utf8_text.h"
#include "fuzz_check.h"

using MxtAdSdk::StringCipher;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzzcheck::splitAtNul(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string_view pass = parts.first, text = parts.second;

  auto tried = FUZZ_NO_THROW("tryDecrypt", StringCipher::tryDecrypt(text, pass));
  std::string plain = FUZZ_NO_THROW("Decrypt", StringCipher::Decrypt(text, pass));
  FUZZ_CHECK(plain == tried.value_or(std::string()), "Decrypt and tryDecrypt disagree");
  if (tried) {
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(tried->data()), tried->size());
    FUZZ_CHECK(MxtAdSdk::Utf8Text::fromBytes(bytes) == *tried, "decrypted text is not well-formed UTF-8");
  }

  const std::string expected =
      MxtAdSdk::Utf8Text::fromBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  std::array<uint8_t, StringCipher::kSaltSize> salt{};
  std::array<uint8_t, StringCipher::kIvSize> iv{};
  for (size_t i = 0; i < size; ++i) (i % 2 ? salt : iv)[(i / 2) % 32] ^= data[i];
  std::string fixed = FUZZ_NO_THROW("encryptWith", StringCipher::encryptWith(text, pass, salt, iv));
  FUZZ_CHECK(StringCipher::Decrypt(fixed, pass) == expected, "Decrypt(encryptWith(t)) is not t");
  FUZZ_CHECK(StringCipher::tryDecrypt(fixed, pass).has_value(), "an encryption does not decrypt");

  std::string a = FUZZ_NO_THROW("Encrypt", StringCipher::Encrypt(text, pass));
  FUZZ_CHECK(StringCipher::Decrypt(a, pass) == expected, "Decrypt(Encrypt(t)) is not t");
  FUZZ_CHECK(a != StringCipher::Encrypt(text, pass), "two encryptions of the same text are equal");
  return 0;
}
