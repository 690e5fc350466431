#pragma once
#include <memory>

// A weak handle that reads like a pointer: false once the object is gone, and the object stays alive
// for the expression that reads through it (check it first: reading through an empty handle is an
// error). A flying bullet keeps the hero it credits this way, so a hero the roster let go of is neither
// kept alive by its bullets nor read after it is freed.
template <class T>
class WeakHandle {
 public:
  WeakHandle() = default;
  WeakHandle(const std::shared_ptr<T>& p) : p_(p) {}  // NOLINT: a handle is made from a shared object
  explicit operator bool() const { return !p_.expired(); }
  std::shared_ptr<T> operator->() const { return p_.lock(); }
  std::shared_ptr<T> Get() const { return p_.lock(); }

 private:
  std::weak_ptr<T> p_;
};
