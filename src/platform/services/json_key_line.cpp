#include "platform/services/json_key_line.h"

#include <algorithm>

namespace platform {

int lineAtOffset(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

namespace {

// Reads a JSON string starting at the opening quote; returns the index after the closing quote.
size_t skipString(std::string_view text, size_t i, std::string* out) {
  ++i;
  while (i < text.size() && text[i] != '"') {
    if (text[i] == '\\' && i + 1 < text.size()) {
      if (out) out->push_back(text[i + 1]);
      i += 2;
      continue;
    }
    if (out) out->push_back(text[i]);
    ++i;
  }
  return i < text.size() ? i + 1 : i;
}

}  // namespace

int lineOfKey(std::string_view text, const std::vector<std::string>& path) {
  // Walk the structure keeping the keys of the enclosing objects; a key counts only at the
  // nesting depth that matches its position in the path.
  struct Level {
    bool object;
    std::string key;  // the member currently being read, for objects
  };
  std::vector<Level> stack;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '{' || c == '[') {
      stack.push_back({c == '{', {}});
      ++i;
    } else if (c == '}' || c == ']') {
      if (!stack.empty()) stack.pop_back();
      ++i;
    } else if (c == '"') {
      std::string s;
      size_t start = i;
      i = skipString(text, i, &s);
      size_t j = i;
      while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\r' || text[j] == '\n')) ++j;
      if (j < text.size() && text[j] == ':' && !stack.empty() && stack.back().object) {
        stack.back().key = s;
        std::vector<std::string> here;
        for (auto& l : stack)
          if (l.object) here.push_back(l.key);
        if (here == path) return lineAtOffset(text, start);
      }
    } else {
      ++i;
    }
  }
  return 0;
}

}  // namespace platform
