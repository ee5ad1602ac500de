/*
 * Scans a JSON text once, counting newlines, and records the line where each value starts under
 * its JSON pointer. The constructor fills lines_ this way, and lineOf answers from it, shortening
 * the pointer until an entry matches. Scanned keys and the public pointer() both go through
 * appendToken, so their escaping agrees. The offset functions do not use the map and count in the
 * text they are given.
 */
#include "platform/core/json_line_map.h"

namespace platform {

namespace {

// Key "a/b~c" is appended as "/a~1b~0c". Unescaped, its slash would look like another level, and
// lineOf would cut the pointer in the middle of the key.
void appendToken(std::string& pointer, const std::string& key) {
  pointer += '/';
  for (char c : key) {
    if (c == '~') pointer += "~0";
    else if (c == '/') pointer += "~1";
    else pointer += c;
  }
}

class Scanner {
 public:
  Scanner(std::string_view text, std::unordered_map<std::string, int>& out) : text_(text), out_(out) {}

  void run() {
    std::string pointer;
    skipSpace();
    value(pointer);
  }

 private:
  bool done() const { return pos_ >= text_.size(); }
  void skipSpace() {
    while (!done()) {
      char c = text_[pos_];
      if (c == '\n') ++line_;
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
      ++pos_;
    }
  }
  // Reads a string token (the opening quote is at pos_), decoding the simple escapes.
  std::string string() {
    std::string s;
    ++pos_;
    while (!done() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (c == '\\' && !done()) {
        char e = text_[pos_++];
        switch (e) {
          case 'n': s += '\n'; break;
          case 't': s += '\t'; break;
          case 'r': s += '\r'; break;
          case 'b': s += '\b'; break;
          case 'f': s += '\f'; break;
          case 'u':
            s += '?';
            pos_ += 4;
            break;  // only used as a key: good enough for lookups
          default: s += e; break;
        }
      } else {
        if (c == '\n') ++line_;
        s += c;
      }
    }
    ++pos_;  // closing quote
    return s;
  }

  void value(const std::string& pointer) {
    if (done()) return;
    // Recorded before the value is read, so an object or array gets the line of its opening
    // bracket. The root is stored under the empty pointer. emplace keeps an existing entry, so a
    // repeated key keeps the line of its first value.
    out_.emplace(pointer, line_);
    char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      for (;;) {
        skipSpace();
        if (done() || text_[pos_] == '}') break;
        if (text_[pos_] != '"') return;  // not valid JSON: stop quietly
        std::string key = string();
        skipSpace();
        if (!done() && text_[pos_] == ':') ++pos_;
        skipSpace();
        std::string child = pointer;
        appendToken(child, key);
        value(child);
        skipSpace();
        if (!done() && text_[pos_] == ',') ++pos_;
      }
      ++pos_;
    } else if (c == '[') {
      ++pos_;
      for (size_t i = 0;; ++i) {
        skipSpace();
        if (done() || text_[pos_] == ']') break;
        value(pointer + "/" + std::to_string(i));
        skipSpace();
        if (!done() && text_[pos_] == ',') ++pos_;
      }
      ++pos_;
    } else if (c == '"') {
      string();
    } else {
      // Numbers, true, false and null are skipped up to the next delimiter without being checked;
      // only their start matters.
      while (!done() && text_[pos_] != ',' && text_[pos_] != '}' && text_[pos_] != ']' && text_[pos_] != ' ' &&
             text_[pos_] != '\n' && text_[pos_] != '\t' && text_[pos_] != '\r')
        ++pos_;
    }
  }

  std::string_view text_;
  std::unordered_map<std::string, int>& out_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

JsonLineMap::JsonLineMap(std::string_view text) { Scanner(text, lines_).run(); }

int JsonLineMap::lineOf(std::string_view pointer) const {
  std::string p(pointer);
  for (;;) {
    if (auto it = lines_.find(p); it != lines_.end()) return it->second;
    auto slash = p.rfind('/');
    if (slash == std::string::npos) return 1;
    p.resize(slash);
  }
}

int JsonLineMap::lineAtOffset(std::string_view text, size_t offset) { return lineColumnAtOffset(text, offset).first; }

std::pair<int, int> JsonLineMap::lineColumnAtOffset(std::string_view text, size_t offset) {
  int line = 1, column = 1;
  for (size_t i = 0; i < text.size() && i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

std::string JsonLineMap::pointer(const std::vector<std::string>& keys) {
  std::string p;
  for (auto& k : keys) appendToken(p, k);
  return p;
}

}  // namespace platform
