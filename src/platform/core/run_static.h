#pragma once
// Process-lifetime values of the game (statics such as `instance` or a counter) that must start
// over with every run. Each RunStatic registers itself; a new World resets all of them, so tests
// never leak state into each other.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class RunStatics {
 public:
  static void resetAll();
  static void add(std::function<void()> reset);

 private:
  static std::vector<std::function<void()>>& registry();
};

template <class T>
class RunStatic {
 public:
  template <class... A>
  explicit RunStatic(A&&... initial) : initial_(std::forward<A>(initial)...), value_(initial_) {
    RunStatics::add([this] { value_ = initial_; });
  }
  RunStatic(const RunStatic&) = delete;
  RunStatic& operator=(const RunStatic&) = delete;

  RunStatic& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  RunStatic& operator=(T&& v) {
    value_ = std::move(v);
    return *this;
  }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T& get() { return value_; }

 private:
  T initial_;
  T value_;
};

}  // namespace platform
