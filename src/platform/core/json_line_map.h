#pragma once
// Line numbers of the values of a JSON text by JSON pointer ("/axes/0/positive"), so that an
// error found after parsing can still say where in the file it is.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class JsonLineMap {
 public:
  // `text` must be valid JSON (parse it first); a text that is not gives a partial map.
  explicit JsonLineMap(std::string_view text);

  // The line (1-based) where the value at `pointer` starts; the nearest enclosing value's line
  // when the pointer is not in the text; 1 for the root.
  int lineOf(std::string_view pointer) const;

  // The line holding byte `offset` of `text` (for parser messages that give a byte position).
  static int lineAtOffset(std::string_view text, size_t offset);
  // The same line and the 1-based column of that byte.
  static std::pair<int, int> lineColumnAtOffset(std::string_view text, size_t offset);
  // A JSON pointer from object keys ("a", "b" -> "/a/b"), escaped as pointers are.
  static std::string pointer(const std::vector<std::string>& keys);

 private:
  std::unordered_map<std::string, int> lines_;
};

}  // namespace platform
