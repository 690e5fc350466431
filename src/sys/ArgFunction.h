#pragma once
#include <functional>
#include <type_traits>
#include <utility>

// A callback that may or may not declare a parameter: widgets hand their name (or an event) only to
// callbacks that take one, and call the others without.
template <class Arg>
class ArgFunction {
 public:
  ArgFunction() = default;
  ArgFunction(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, ArgFunction> &&
                                               !std::is_same_v<std::decay_t<F>, std::nullptr_t>>>
  ArgFunction(F f) {
    if constexpr (std::is_invocable_v<F&, Arg>) {
      with_ = std::function<void(Arg)>(std::move(f));
    } else {
      static_assert(std::is_invocable_v<F&>, "a callback takes the argument or nothing");
      without_ = std::function<void()>(std::move(f));
    }
  }

  explicit operator bool() const { return bool(with_) || bool(without_); }
  bool TakesArgument() const { return bool(with_); }
  void operator()(Arg a) const {
    if (with_) with_(std::forward<Arg>(a));
    else if (without_) without_();
  }

 private:
  std::function<void(Arg)> with_;
  std::function<void()> without_;
};
