#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Reports a call of a slot that nobody installed as a broken promise (sys/Check.h): with the checks on (every
// build but a release one) it stops with the slot's name; a release build logs it once and the call gives an
// empty answer.
void HookUnset(const char* name);

// One slot of a Services struct: an upward call that the composition root (`Game::WireServices`) installs.
// Set it like a std::function; calling it unset fails loudly (see HookUnset), never silently.
template <class Sig>
class Hook;

template <class R, class... A>
class Hook<R(A...)> {
 public:
  constexpr explicit Hook(const char* name) : name_(name) {}
  Hook(const Hook&) = default;
  Hook& operator=(const Hook&) = default;

  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Hook>)
  Hook& operator=(F&& f) {
    fn_ = std::forward<F>(f);
    return *this;
  }
  Hook& operator=(std::nullptr_t) {
    fn_ = nullptr;
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool Installed() const { return static_cast<bool>(fn_); }
  const char* Name() const { return name_; }

  R operator()(A... args) const {
    if (!fn_) {
      HookUnset(name_);
      if constexpr (!std::is_void_v<R>) return R{};
      else return;
    }
    return fn_(std::forward<A>(args)...);
  }

 private:
  const char* name_;
  std::function<R(A...)> fn_;
};

// Names of a Services struct's slots that are not installed (each struct lists its slots once in Unset()).
struct HookList {
  template <class... H>
  static std::vector<const char*> Unset(const H&... hooks) {
    std::vector<const char*> names;
    ((hooks.Installed() ? void() : names.push_back(hooks.Name())), ...);
    return names;
  }
};
