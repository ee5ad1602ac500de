/*
 * Converts the preferences map to checksummed text and back. encode() writes the header and the
 * entries, then a CRC over all of that. decode() goes from the outside in: header, shape of the
 * checksum line, CRC, and only then the entries, one by one through decodeLine(). Both directions
 * share the quoting pair appendQuoted() and readQuoted(), which must stay exact inverses for keys
 * and strings to survive a round trip.
 */
#include "platform/prefs/prefs_codec.h"

#include <charconv>
#include <cstdio>

#include "platform/prefs/crc32.h"

namespace platform {

namespace {

// decode() compares this line byte for byte, so changing it makes every file already written
// unreadable.
constexpr std::string_view kHeader = "transporter-prefs 1\n";
constexpr std::string_view kChecksumTag = "crc32 ";

// Accepts both cases although the encoder writes lower case; -1 marks a character that is not a
// hex digit.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string lineError(int line, std::string_view what) {
  return "line " + std::to_string(line) + ": " + std::string(what);
}

// Parses one entry line (without its newline) into values.
bool decodeLine(std::string_view line, int lineNumber, PrefsMap& values, std::string& error) {
  if (line.size() < 2 || line[1] != ' ') {
    error = lineError(lineNumber, "malformed entry");
    return false;
  }
  const char type = line[0];
  if (type != 'i' && type != 'f' && type != 's') {
    error = lineError(lineNumber, "unknown entry type");
    return false;
  }
  std::string_view rest = line.substr(2);
  std::string key;
  std::string quoteError;
  // readQuoted() moves rest past the closing quote, so for i "Level" 5 what remains is a space and
  // the 5.
  if (!PrefsCodec::readQuoted(rest, key, quoteError)) {
    error = lineError(lineNumber, "key: " + quoteError);
    return false;
  }
  if (rest.empty() || rest[0] != ' ') {
    error = lineError(lineNumber, "missing value");
    return false;
  }
  rest.remove_prefix(1);
  PrefsValue value;
  if (type == 's') {
    std::string text;
    if (!PrefsCodec::readQuoted(rest, text, quoteError)) {
      error = lineError(lineNumber, "value: " + quoteError);
      return false;
    }
    value = std::move(text);
  } else if (type == 'i') {
    int v = 0;
    // from_chars takes no leading space or plus sign and reports overflow as an error, so
    // 3000000000 is refused instead of wrapping.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
    if (ec != std::errc()) {
      error = lineError(lineNumber, "bad int value");
      return false;
    }
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    value = v;
  } else {
    float v = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
    if (ec != std::errc()) {
      error = lineError(lineNumber, "bad float value");
      return false;
    }
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    value = v;
  }
  // The number parsers stop at the first character they cannot use: "5x" yields 5 and leaves "x",
  // which is caught here. The same check catches text after a closing quote.
  if (!rest.empty()) {
    error = lineError(lineNumber, "unexpected text after the value");
    return false;
  }
  // emplace() does not overwrite, so a repeated key fails the whole decode instead of one entry
  // silently winning.
  if (!values.emplace(std::move(key), std::move(value)).second) {
    error = lineError(lineNumber, "duplicate key");
    return false;
  }
  return true;
}

}  // namespace

// A raw newline must never get into the output, because decode() splits the text at newlines
// before it looks at quotes.
void PrefsCodec::appendQuoted(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : bytes) {
    // char may be signed, and a UTF-8 byte such as 0xC3 would then be negative and pass for a
    // control byte below 0x20.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Two digits are always written, as readQuoted() requires: byte 0x1b splits into 1 and 11
        // and becomes \x1b.
        if (u < 0x20 || u == 0x7f) {
          out += "\\x";
          out += kHex[u >> 4];
          out += kHex[u & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// text advances only on success. out is cleared once the opening quote is seen, so after a later
// error it holds the part read so far.
bool PrefsCodec::readQuoted(std::string_view& text, std::string& out, std::string& error) {
  if (text.empty() || text[0] != '"') {
    error = "expected a quoted string";
    return false;
  }
  out.clear();
  size_t i = 1;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      text.remove_prefix(i + 1);
      return true;
    }
    if (c != '\\') {
      out += c;
      ++i;
      continue;
    }
    // A lone backslash at the end has nothing to escape; leaving the loop reports the string as
    // unterminated.
    if (i + 1 >= text.size()) break;
    const char e = text[i + 1];
    switch (e) {
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x': {
        // Digits beyond the end of the text count as invalid, so a cut-off escape fails without
        // reading out of bounds.
        const int hi = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        const int lo = i + 3 < text.size() ? hexDigit(text[i + 3]) : -1;
        if (hi < 0 || lo < 0) {
          error = "bad \\x escape";
          return false;
        }
        out += static_cast<char>(hi * 16 + lo);
        // Skips the two hex digits; with the common step of 2 below, the whole four-character
        // escape is passed.
        i += 2;
        break;
      }
      default: error = "unknown escape"; return false;
    }
    i += 2;
  }
  error = "unterminated string";
  return false;
}

std::string PrefsCodec::encode(const PrefsMap& values) {
  std::string out(kHeader);
  char number[64];
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      out += "i ";
      appendQuoted(out, key);
      // The buffer has ample room, since an int needs at most 11 characters, so the result's error
      // code is not examined.
      const auto result = std::to_chars(number, number + sizeof number, *i);
      out += ' ';
      out.append(number, result.ptr);
    } else if (const float* f = std::get_if<float>(&value)) {
      out += "f ";
      appendQuoted(out, key);
      const auto result = std::to_chars(number, number + sizeof number, *f);
      out += ' ';
      out.append(number, result.ptr);
    } else {
      out += "s ";
      appendQuoted(out, key);
      out += ' ';
      appendQuoted(out, std::get<std::string>(value));
    }
    out += '\n';
  }
  char checksum[32];
  // The CRC is taken before the tag is appended, so it covers the header and entries but not its
  // own line; decode() must hash the same range.
  std::snprintf(checksum, sizeof checksum, "%08x\n", static_cast<unsigned>(crc32(out)));
  out += kChecksumTag;
  out += checksum;
  return out;
}

bool PrefsCodec::decode(std::string_view text, PrefsMap& values, std::string& error) {
  if (text.empty()) {
    error = "empty file";
    return false;
  }
  if (text.substr(0, kHeader.size()) != kHeader) {
    error = "not a preferences file (bad first line)";
    return false;
  }
  // The checksum line: "crc32 " + 8 hex digits + newline, at the very end.
  constexpr size_t kChecksumLine = kChecksumTag.size() + 9;
  // The checksum line is 15 bytes, 6 for the tag and 9 for digits and newline, so an empty store
  // is exactly 35 bytes with its 20-byte header. When there are entries, the byte before the tag
  // must be a newline, so the tag cannot be the tail of an entry.
  if (text.size() < kHeader.size() + kChecksumLine || text.back() != '\n' ||
      text.substr(text.size() - kChecksumLine, kChecksumTag.size()) != kChecksumTag ||
      (text.size() > kHeader.size() + kChecksumLine && text[text.size() - kChecksumLine - 1] != '\n')) {
    error = "truncated (no checksum line at the end)";
    return false;
  }
  const std::string_view body = text.substr(0, text.size() - kChecksumLine);
  const std::string_view digits = text.substr(text.size() - 9, 8);
  uint32_t stored = 0;
  for (char c : digits) {
    const int d = hexDigit(c);
    if (d < 0) {
      error = "malformed checksum line";
      return false;
    }
    // Each digit shifts the earlier ones up by four bits, so "1a" gives 1 * 16 + 10 = 26; eight
    // digits fill the 32 bits exactly.
    stored = stored * 16 + static_cast<uint32_t>(d);
  }
  const uint32_t computed = crc32(body);
  if (stored != computed) {
    char detail[96];
    std::snprintf(detail, sizeof detail, "checksum mismatch (stored %08x, computed %08x)",
                  static_cast<unsigned>(stored), static_cast<unsigned>(computed));
    error = detail;
    return false;
  }
  // Entries collect in a separate map that replaces values only after the last line parses, so an
  // error halfway leaves the caller's map alone.
  PrefsMap parsed;
  std::string_view rest = body.substr(kHeader.size());
  int lineNumber = 1;
  while (!rest.empty()) {
    ++lineNumber;
    const size_t end = rest.find('\n');  // body ends with a newline, so one is always found
    if (!decodeLine(rest.substr(0, end), lineNumber, parsed, error)) return false;
    rest.remove_prefix(end + 1);
  }
  values = std::move(parsed);
  return true;
}

}  // namespace platform
