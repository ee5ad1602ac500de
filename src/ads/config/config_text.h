#pragma once
// A text of the ad configuration store: unset until something assigns it, and read as empty
// text while unset. The store dump shows unset texts as null.
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace MxtAdSdk {

class ConfigText {
 public:
  ConfigText() = default;
  ConfigText(std::string value) : value_(std::move(value)), set_(true) {}  // NOLINT: implicit
  ConfigText(const char* value) : value_(value), set_(true) {}             // NOLINT: implicit
  ConfigText(std::string_view value) : value_(value), set_(true) {}        // NOLINT: implicit

  bool isSet() const { return set_; }
  const std::string& str() const { return value_; }       // empty while unset
  operator const std::string&() const { return value_; }  // NOLINT: implicit
  bool empty() const { return value_.empty(); }

  friend bool operator==(const ConfigText& a, std::string_view b) { return a.value_ == b; }
  friend bool operator==(const ConfigText& a, const std::string& b) { return a.value_ == b; }
  friend bool operator==(const ConfigText& a, const char* b) { return a.value_ == b; }
  friend bool operator==(const ConfigText& a, const ConfigText& b) { return a.set_ == b.set_ && a.value_ == b.value_; }
  friend std::ostream& operator<<(std::ostream& out, const ConfigText& t) {
    return t.set_ ? out << '"' << t.value_ << '"' : out << "(unset)";
  }

 private:
  std::string value_;
  bool set_ = false;
};

}  // namespace MxtAdSdk
