#pragma once
// An event that code subscribes handlers to (`videocomplete += handler`); raised on the main thread.
// A raise calls the handlers subscribed when it began (as a multicast delegate does), and
// allocates nothing: handlers added while it runs are queued, removed ones are only marked, and
// both changes take effect once the outermost raise has returned.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Id add(Handler h) {
    (raising_ ? added_ : handlers_).push_back({++lastId_, std::move(h)});
    return lastId_;
  }
  void remove(Id id) {
    for (auto* list : {&handlers_, &added_})
      for (auto& e : *list)
        if (e.id == id) e.id = 0;
    settle();
  }
  void clear() {
    for (auto& e : handlers_) e.id = 0;
    for (auto& e : added_) e.id = 0;
    settle();
  }
  size_t size() const {
    size_t n = 0;
    for (auto* list : {&handlers_, &added_})
      for (auto& e : *list) n += e.id != 0;
    return n;
  }
  bool empty() const { return size() == 0; }

  // Handlers added or removed while raising take effect from the next raise.
  void raise(Args... args) {
    ++raising_;
    const size_t n = handlers_.size();
    for (size_t i = 0; i < n; ++i) handlers_[i].fn(args...);
    --raising_;
    settle();
  }

 private:
  struct Entry {
    Id id;  // 0: removed
    Handler fn;
  };
  void settle() {
    if (raising_) return;
    std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
    for (auto& e : added_)
      if (e.id != 0) handlers_.push_back(std::move(e));
    added_.clear();
  }

  std::vector<Entry> handlers_;
  std::vector<Entry> added_;
  Id lastId_ = 0;
  int raising_ = 0;
};

}  // namespace platform
