#pragma once
// Outcome of a media operation: a value, or a text saying what was wrong with the input.
// Decoders never throw and never hand out a half-built value.
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

struct MediaError {
  std::string message;
};

template <class T>
class MediaResult {
 public:
  MediaResult(T value) : value_(std::move(value)) {}                  // NOLINT: implicit by design
  MediaResult(MediaError error) : error_(std::move(error.message)) {  // NOLINT
    if (error_.empty()) error_ = "unknown media error";
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

  const T& value() const& {
    assert(ok());
    return *value_;
  }
  T& value() & {
    assert(ok());
    return *value_;
  }
  T&& value() && {
    assert(ok());
    return std::move(*value_);
  }

 private:
  std::optional<T> value_;
  std::string error_;
};

// A result without a value.
class MediaStatus {
 public:
  MediaStatus() = default;                                            // success
  MediaStatus(MediaError error) : error_(std::move(error.message)) {  // NOLINT
    if (error_.empty()) error_ = "unknown media error";
  }

  bool ok() const { return error_.empty(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
};

}  // namespace platform
