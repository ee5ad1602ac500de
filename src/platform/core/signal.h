#pragma once
// An event that code subscribes handlers to (`videocomplete += handler`); raised on the main thread.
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
    handlers_.push_back({++lastId_, std::move(h)});
    return lastId_;
  }
  void remove(Id id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->id == id) {
        handlers_.erase(it);
        return;
      }
  }
  void clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }

  // Handlers added or removed while raising take effect from the next raise.
  void raise(Args... args) const {
    auto snapshot = handlers_;
    for (auto& h : snapshot) h.fn(args...);
  }

 private:
  struct Entry {
    Id id;
    Handler fn;
  };
  std::vector<Entry> handlers_;
  Id lastId_ = 0;
};

}  // namespace platform
