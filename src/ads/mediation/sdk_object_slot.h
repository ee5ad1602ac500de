#pragma once
// One ad object of a network SDK held by an adapter (an interstitial, a banner view, ...). When
// the adapter replaces it, the old object is disposed at once, so none of its callbacks arrive
// any more, but it is freed only at the next collect(): the replacement is often made from
// inside one of the old object's own callbacks (a failed load that retries, a finished video
// that preloads the next), which must not run on a destroyed object.
#include <memory>
#include <utility>
#include <vector>

namespace MxtAdSdk {

template <class T>
class SdkObjectSlot {
 public:
  T* get() const { return current_.get(); }
  T* operator->() const { return current_.get(); }
  T& operator*() const { return *current_; }
  explicit operator bool() const { return current_ != nullptr; }

  // `dispose` releases the SDK side of an object (destroy() or dispose()).
  template <class Dispose>
  void replace(std::unique_ptr<T> next, Dispose dispose) {
    if (current_) {
      dispose(*current_);
      retired_.push_back(std::move(current_));
    }
    current_ = std::move(next);
  }
  template <class Dispose>
  void clear(Dispose dispose) {
    replace(nullptr, dispose);
  }
  // Frees the replaced objects; call where no callback of theirs can be running.
  void collect() {
    if (!retired_.empty()) retired_.clear();
  }

 private:
  std::unique_ptr<T> current_;
  std::vector<std::unique_ptr<T>> retired_;
};

}  // namespace MxtAdSdk
