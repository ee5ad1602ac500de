#pragma once
// Objects that other code refers to through handles: a destroyed or missing target reads as none.
#include <cstddef>
#include <type_traits>

namespace platform {

// Shared between an object and the handles to it; outlives the object while handles exist.
struct LifeToken {
  int refs = 1;
  bool alive = true;
};

class Object {
 public:
  Object() : token_(new LifeToken) {}
  virtual ~Object() {
    token_->alive = false;
    release(token_);
  }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  LifeToken* lifeToken() const { return token_; }
  // True once the world destroyed the object (handles read as none from then on).
  bool destroyed() const { return !token_->alive; }

  static void retain(LifeToken* t) {
    if (t) ++t->refs;
  }
  static void release(LifeToken* t) {
    if (t && --t->refs == 0) delete t;
  }

 protected:
  void markDestroyed() { token_->alive = false; }

 private:
  LifeToken* token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), token_(p ? p->lifeToken() : nullptr) { Object::retain(token_); }
  Ref(T& p) : Ref(&p) {}
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}
  Ref(const Ref& o) : ptr_(o.ptr_), token_(o.token_) { Object::retain(token_); }
  Ref(Ref&& o) noexcept : ptr_(o.ptr_), token_(o.token_) {
    o.ptr_ = nullptr;
    o.token_ = nullptr;
  }
  Ref& operator=(const Ref& o) {
    if (this != &o) {
      Object::retain(o.token_);
      Object::release(token_);
      ptr_ = o.ptr_;
      token_ = o.token_;
    }
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      Object::release(token_);
      ptr_ = o.ptr_;
      token_ = o.token_;
      o.ptr_ = nullptr;
      o.token_ = nullptr;
    }
    return *this;
  }
  ~Ref() { Object::release(token_); }

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  T* ptr_ = nullptr;
  LifeToken* token_ = nullptr;
};

}  // namespace platform
