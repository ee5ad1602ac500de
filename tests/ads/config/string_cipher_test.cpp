/*
 * Checks the cipher layers from the single block up to the text, first against vectors written
 * beforehand and then with cases spelled out in the tests. The three vector tests each read
 * cipher_vectors.json afresh through vectors(), so they share no state and can run in any order or
 * alone. They assert that their section is not empty, because a missing section would otherwise
 * run zero loops and pass. hex and toHex turn the vectors' text into bytes and results back into
 * text, so a mismatch prints readably.
 */
#include "ads/config/string_cipher.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/config/base64.h"
#include "ads/config/rijndael256.h"
#include "ads/config/rijndael256_cbc.h"
#include "ads/config/utf8_text.h"
#include "foreign_cipher_text.h"

using namespace MxtAdSdk;

namespace {

// EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a value.
// After a failed open the parse therefore still runs and throws, which ends the calling test.
nlohmann::json vectors() {
  std::ifstream in(std::string(TRANSPORTER_TESTDATA_DIR) + "/cipher_vectors.json");
  EXPECT_TRUE(in.good()) << "cipher_vectors.json not readable";
  return nlohmann::json::parse(in);
}

// Reads two digits per byte, so "0aff" gives 10 and 255. The bound i + 1 drops an odd last digit
// without a complaint.
std::vector<uint8_t> hex(const std::string& s) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// Writes lower-case digits; the vectors are compared as text, so their hex must be lower case too.
std::string toHex(const uint8_t* p, size_t n) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += d[p[i] >> 4];
    s += d[p[i] & 15];
  }
  return s;
}

}  // namespace

TEST(Rijndael256, BlockVectorsBothDirections) {
  auto v = vectors();
  ASSERT_FALSE(v["block"].empty());
  for (const auto& c : v["block"]) {
    auto key = hex(c["key_hex"]);
    auto plain = hex(c["plain_hex"]);
    // A span of fixed extent 32 over fewer bytes is undefined behaviour, so the key length stops
    // the test before the cipher is built.
    ASSERT_EQ(key.size(), 32u);
    Rijndael256 cipher(std::span<const uint8_t, 32>(key.data(), 32));
    uint8_t out[32], back[32];
    cipher.encryptBlock(plain.data(), out);
    EXPECT_EQ(toHex(out, 32), c["cipher_hex"].get<std::string>()) << "key " << c["key_hex"];
    // Decrypts the block just produced, not the vector's; only the comparison above ties the
    // cipher text to the expected bytes.
    cipher.decryptBlock(out, back);
    EXPECT_EQ(toHex(back, 32), c["plain_hex"].get<std::string>()) << "key " << c["key_hex"];
  }
}

TEST(StringCipher, EncryptVectorsReproduceAndDecrypt) {
  auto v = vectors();
  ASSERT_FALSE(v["encrypt"].empty());
  for (const auto& c : v["encrypt"]) {
    auto salt = hex(c["salt_hex"]);
    auto iv = hex(c["iv_hex"]);
    std::string pass = c["pass"], plain = c["plain"], expected = c["cipher_b64"];
    // Salt and IV come from the vector, which makes the output repeatable; Encrypt gives a
    // different text on each call and could not be compared this way.
    std::string got = StringCipher::encryptWith(plain, pass, std::span<const uint8_t, 32>(salt.data(), 32),
                                                std::span<const uint8_t, 32>(iv.data(), 32));
    EXPECT_EQ(got, expected) << "pass " << pass;
    // Starts from the vector's cipher text, not from got, so decryption is judged even when
    // encryption is broken.
    EXPECT_EQ(StringCipher::Decrypt(expected, pass), plain) << "pass " << pass;
  }
}

// Decrypt reports a refusal as empty text and not by throwing; a caller who must tell a refusal
// from an empty plain text needs tryDecrypt.
TEST(StringCipher, DecryptFailVectorsGiveEmptyText) {
  auto v = vectors();
  ASSERT_FALSE(v["decrypt_fail"].empty());
  for (const auto& c : v["decrypt_fail"]) {
    EXPECT_EQ(StringCipher::Decrypt(c["cipher_b64"].get<std::string>(), c["pass"].get<std::string>()), "") << c["why"];
  }
}

TEST(StringCipher, RoundTripIsRandomisedAndSurvivesWhitespace) {
  const std::string pass = "Qw3rTy7uIo9pAs1D";
  const std::string text = "Grüße, 世界 🙂\n<IDs a=\"1\"/>";
  std::string a = StringCipher::Encrypt(text, pass);
  std::string b = StringCipher::Encrypt(text, pass);
  EXPECT_NE(a, b);
  EXPECT_EQ(StringCipher::Decrypt(a, pass), text);
  // Line breaks and indentation anywhere, as a hand-edited or wrapped file has them.
  std::string wrapped;
  for (size_t i = 0; i < b.size(); ++i) {
    wrapped += b[i];
    // 19 is not a multiple of 4, so the breaks after characters 7, 26, 45 and 64 fall at each of
    // the four positions within a Base64 group.
    if (i % 19 == 7) wrapped += "\r\n\t ";
  }
  EXPECT_EQ(StringCipher::Decrypt(wrapped, pass), text);
  // The phrases differ only in their last character, D against E. The helper keeps chance out of
  // the result, which a plain Encrypt would not.
  EXPECT_EQ(StringCipher::Decrypt(cipherTextRefusedUnder("Qw3rTy7uIo9pAs1E", text, pass), "Qw3rTy7uIo9pAs1E"), "");
  EXPECT_EQ(StringCipher::Decrypt("", pass), "");
}

TEST(Base64, StrictDecoding) {
  struct Case {
    const char* text;
    const char* decoded;  // null: refused
  };
  // Space, tab, CR and LF are skipped even between padding signs, but a vertical tab is refused,
  // as are missing or surplus padding, text after the padding and the URL alphabet's minus sign.
  const Case cases[] = {
      {"", ""},          {"TWFu", "Man"},   {"TWE=", "Ma"},    {"TQ==", "M"},       {" T Q\t=\r\n= ", "M"},
      {"TQ", nullptr},   {"TQ=", nullptr},  {"TWE", nullptr},  {"T===", nullptr},   {"TQ==TWFu", nullptr},
      {"TQ=a", nullptr}, {"=TWF", nullptr}, {"TW-u", nullptr}, {"TWFu\v", nullptr}, {"TWE==", nullptr},
  };
  for (const auto& c : cases) {
    auto got = Base64::decode(c.text);
    if (!c.decoded) {
      EXPECT_FALSE(got.has_value()) << "'" << c.text << "'";
    } else {
      ASSERT_TRUE(got.has_value()) << "'" << c.text << "'";
      EXPECT_EQ(std::string(got->begin(), got->end()), c.decoded) << "'" << c.text << "'";
    }
  }
  for (std::string s : {"", "a", "ab", "abc", "abcd", "\xff\x00\x80"}) {
    std::vector<uint8_t> bytes(s.begin(), s.end());
    // An empty optional never equals a vector, so a refusal fails here even for empty input.
    EXPECT_EQ(Base64::decode(Base64::encode(bytes)), bytes);
  }
}

TEST(Rijndael256Cbc, PaddingIsCheckedInFull) {
  struct Case {
    std::vector<uint8_t> tail;  // last bytes of the decrypted block
    int expectLength;           // of a 32-byte block; -1: refused
  };
  // The last byte n says how many bytes to strip, and all n must equal n. In 05 02 the last byte
  // asks for two bytes of 02 but finds 05; 00 is too small and 0x21, which is 33, exceeds the
  // block.
  const Case cases[] = {
      {{0x01}, 31}, {{0x02, 0x02}, 30}, {{0x05, 0x02}, -1}, {{0x00}, -1}, {{0x21}, -1}, {{0x03, 0x02, 0x03, 0x03}, -1},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> block(32, 0x41);
    std::copy(c.tail.begin(), c.tail.end(), block.end() - static_cast<long>(c.tail.size()));
    auto len = Rijndael256Cbc::unpaddedLength(block);
    if (c.expectLength < 0) {
      EXPECT_FALSE(len.has_value()) << int(c.tail.back());
    } else {
      EXPECT_EQ(len, static_cast<size_t>(c.expectLength));
    }
  }
  // A block of nothing but padding is valid and leaves length 0, which must stay distinct from a
  // refusal.
  std::vector<uint8_t> full(32, 32);
  EXPECT_EQ(Rijndael256Cbc::unpaddedLength(full), 0u);
}

TEST(Utf8Text, IllFormedBytesBecomeReplacementCharacters) {
  struct Case {
    std::string in, out;
  };
  const std::string r = "\xEF\xBF\xBD";
  // A cut-off but so far valid start such as E2 82 becomes one replacement character. In ED A0 80
  // the second byte may not follow the first, so each of the three bytes is replaced on its own.
  const Case cases[] = {
      {"plain", "plain"},
      {"\xC3\xA4", "\xC3\xA4"},
      {"a\x80z", "a" + r + "z"},
      {"\xC0\xAF", r + r},          // overlong
      {"\xED\xA0\x80", r + r + r},  // surrogate
      {"\xE2\x82", r},              // truncated at the end
      {"\xE2\x82z", r + "z"},
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xF0\x9F\x99\x82", "\xF0\x9F\x99\x82"},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes(c.in.begin(), c.in.end());
    EXPECT_EQ(Utf8Text::fromBytes(bytes), c.out);
  }
}
