#pragma once
// The text format of the preferences file.
//
//   transporter-prefs 1
//   i "CurrentLevel" 5
//   s "GameId" "abc"
//   f "Volume" 0.75
//   crc32 78f0c0ee
//
// One entry per line, sorted by key: a type letter (i = 32-bit int, f = float, s = string),
// the key in double quotes, then the value (strings in double quotes). Inside quotes \\, \",
// \n, \r and \t stand for themselves and \xHH for any other control byte; all other bytes,
// UTF-8 included, are written as they are. Ints are decimal; floats are the shortest decimal
// text that reads back to the same float ("inf", "-inf" and "nan" included). The last line
// holds the CRC-32 of every byte before it as eight lower-case hex digits, so a truncated or
// altered file is recognised.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

class PrefsCodec {
 public:
  static std::string encode(const PrefsMap& values);
  // Fills values from text; on failure returns false, leaves values untouched and says in
  // error what is wrong ("checksum mismatch", "line 3: ...").
  static bool decode(std::string_view text, PrefsMap& values, std::string& error);

  // The quoted, escaped form of bytes, and the reverse (reads one quoted string at the start
  // of text, advancing it).
  static void appendQuoted(std::string& out, std::string_view bytes);
  static bool readQuoted(std::string_view& text, std::string& out, std::string& error);
};

}  // namespace platform
