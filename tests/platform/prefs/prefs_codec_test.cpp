/*
 * These tests pin down the text form of a preferences map by encoding values, decoding the text
 * and comparing the result with what went in. The text is a header line, one typed entry per line
 * and a closing CRC-32 line over everything before it. Malformed bodies go through signedFile
 * first, so the decoder gets past the checksum and has to judge the entry itself. The exact text
 * and the CRC function are checked on their own as well, because files already stored must stay
 * readable.
 */
#include "platform/prefs/prefs_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/prefs/crc32.h"

namespace platform {
namespace {

// Six entries give eight newlines: one for the header, six for the entries and one for the
// checksum line. An unescaped newline in a key or value would raise that count.
TEST(PrefsCodec, EveryByteInKeysAndStringsSurvivesAndStaysOnOneLine) {
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  PrefsMap values;
  values[allBytes] = allBytes;
  values[""] = std::string();
  values["quote\" and \\backslash\\"] = std::string("\"\\\"");
  values["line\nbreak"] = std::string("a\r\nb\tc");
  // The key is a literal backslash followed by x41. If the encoder left the backslash unescaped,
  // the decoder would take the four characters as a hex escape and return "A".
  values["\\x41 is not an escape here"] = 1;
  values["Grüße 🚗"] = std::string("ünïcödé");
  const std::string text = PrefsCodec::encode(values);
  // Header, one line per entry, checksum line: no raw newline inside an entry.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(values.size() + 2));
  PrefsMap decoded;
  std::string error;
  ASSERT_TRUE(PrefsCodec::decode(text, decoded, error)) << error;
  EXPECT_EQ(decoded, values);
}

TEST(PrefsCodec, NumbersRoundTripExactly) {
  PrefsMap values;
  const int ints[] = {0, -1, 1, INT_MAX, INT_MIN, 123456789};
  const float floats[] = {0.0f,
                          -0.0f,
                          0.1f,
                          1.0f / 3.0f,
                          -2.5e-38f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  // The counter runs on through both loops, so the keys are i0 to i5 and then f6 to f14.
  int n = 0;
  for (int i : ints) values["i" + std::to_string(n++)] = i;
  for (float f : floats) values["f" + std::to_string(n++)] = f;
  PrefsMap decoded;
  std::string error;
  ASSERT_TRUE(PrefsCodec::decode(PrefsCodec::encode(values), decoded, error)) << error;
  for (const auto& [key, value] : values) {
    // The stored alternative is compared first and stops the test on a mismatch, since std::get
    // below would throw if a float came back as an int.
    ASSERT_EQ(decoded.at(key).index(), value.index()) << key;
    if (const float* f = std::get_if<float>(&value)) {
      const float back = std::get<float>(decoded.at(key));
      EXPECT_EQ(back, *f) << key;
      // -0.0f compares equal to 0.0f, so only the sign bit shows whether the minus survived.
      EXPECT_EQ(std::signbit(back), std::signbit(*f)) << key;
    } else {
      EXPECT_EQ(decoded.at(key), value) << key;
    }
  }
  // NaN is unequal even to itself, so it cannot go through the equality loop above and is checked
  // with isnan.
  values.clear();
  values["nan"] = std::nanf("");
  ASSERT_TRUE(PrefsCodec::decode(PrefsCodec::encode(values), decoded, error)) << error;
  EXPECT_TRUE(std::isnan(std::get<float>(decoded.at("nan"))));
}

// Re-signs a body so that only the entry syntax is wrong.
std::string signedFile(const std::string& body) {
  // The line takes 15 characters: "crc32 ", eight hex digits and the newline. The digits are
  // zero-padded, and the checksum covers the body including its last newline.
  char line[32];
  std::snprintf(line, sizeof line, "crc32 %08x\n", static_cast<unsigned>(crc32(body)));
  return body + line;
}

TEST(PrefsCodec, MalformedEntriesNameTheLine) {
  const std::string header = "transporter-prefs 1\n";
  struct Case {
    std::string body;
    std::string error;
  };
  const Case cases[] = {
      {header + "i \"a\" 1\ni \"b\" x\n", "line 3: bad int value"},
      {header + "i \"a\" 99999999999\n", "line 2: bad int value"},
      {header + "f \"a\" 1.5x\n", "line 2: unexpected text after the value"},
      {header + "s \"a\" \"open\n", "line 2: value: unterminated string"},
      {header + "s \"a\\q\" \"v\"\n", "line 2: key: unknown escape"},
      {header + "s \"a\" \"\\x4\"\n", "line 2: value: bad \\x escape"},
      {header + "b \"a\" 1\n", "line 2: unknown entry type"},
      {header + "i \"a\" 1\ni \"a\" 2\n", "line 3: duplicate key"},
      {header + "i \"a\"\n", "line 2: missing value"},
      {header + "\n", "line 2: malformed entry"},
      {"transporter-prefs 2\n", "not a preferences file (bad first line)"},
  };
  for (const Case& c : cases) {
    // The map starts with an entry of its own, so a decoder that clears or fills it before finding
    // the fault is caught.
    PrefsMap values{{"kept", 7}};
    std::string error;
    EXPECT_FALSE(PrefsCodec::decode(signedFile(c.body), values, error)) << c.body;
    EXPECT_EQ(error, c.error) << c.body;
    EXPECT_EQ(values, (PrefsMap{{"kept", 7}})) << "a failed decode must not touch the values";
  }
}

TEST(PrefsCodec, FileFormatIsStable) {
  // Stored files depend on this exact text.
  const std::string text =
      "transporter-prefs 1\n"
      "i \"CurrentLevel\" 5\n"
      "s \"GameId\" \"a\\\"b\\nc\"\n"
      "f \"Volume\" 0.75\n";
  const PrefsMap values{{"CurrentLevel", 5}, {"GameId", std::string("a\"b\nc")}, {"Volume", 0.75f}};
  EXPECT_EQ(PrefsCodec::encode(values), signedFile(text));
  PrefsMap decoded;
  std::string error;
  ASSERT_TRUE(PrefsCodec::decode(signedFile(text), decoded, error)) << error;
  EXPECT_EQ(decoded, values);
}

TEST(PrefsCodec, Crc32MatchesTheStandardCheckValue) {
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  // The second argument is the checksum of the bytes before, so a text can be summed in pieces
  // with the same result.
  EXPECT_EQ(crc32("6789", crc32("12345")), 0xCBF43926u);
  EXPECT_EQ(crc32(""), 0u);
}

}  // namespace
}  // namespace platform
