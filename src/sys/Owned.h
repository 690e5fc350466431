#pragma once
#include <memory>
#include <utility>
#include <vector>

// The order in which one registry built its entries: DropAll frees them in reverse.
class OwnedOrder {
 public:
  using DropFn = void (*)(void* slot);
  // Puts a slot at the end of the order (a slot built again moves to the end).
  void Note(void* slot, DropFn drop) {
    Forget(slot);
    built_.emplace_back(slot, drop);
  }
  void Forget(void* slot) {
    for (size_t i = built_.size(); i-- > 0;)
      if (built_[i].first == slot) built_.erase(built_.begin() + long(i));
  }
  // Last built, first freed; a destructor that drops another slot meanwhile is fine.
  void DropAll() {
    while (!built_.empty()) {
      auto last = built_.back();
      built_.pop_back();
      last.second(last.first);
    }
  }
  bool Empty() const { return built_.empty(); }

 private:
  std::vector<std::pair<void*, DropFn>> built_;
};

// One entry of a registry (`Game::coiner`, `Sys::settings`, `Game::g`...): the object that stands there now,
// owned by the registry (a std::unique_ptr) once the registry has built it (`Make`) or been handed it
// (`Adopt`). A class whose objects stand in a registry calls `Enter(this)` first thing in its constructor
// (so that what it builds already finds it) and `Leave(this)` in its destructor. An object that entered but
// was made by someone else (a test's local, a unique_ptr of a fixture) stays its maker's: the registry only
// forgets it. Reading it is reading a plain pointer: `Game::user->settings`, `if (Game::g)`, `User* u =
// Game::user`. The destructor frees nothing: what a registry still holds at process exit is left to the
// system, the registry's own drop function frees it in order during a run.
template <class T>
class Owned {
 public:
  constexpr Owned() = default;
  constexpr explicit Owned(OwnedOrder* order) : order_(order) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { (void)own_.release(); }

  T* get() const { return now_; }
  operator T*() const { return now_; }
  T* operator->() const { return now_; }
  T& operator*() const { return *now_; }
  // True when the registry will free what stands here.
  bool Owns() const { return own_ != nullptr; }

  // From T's constructor. An object the registry owned before is freed first.
  void Enter(T* self) {
    if (own_ && own_.get() != self) FreeOwned();
    now_ = self;
    Note();
  }
  // From T's destructor: forgets the object without freeing it.
  void Leave(T* self) {
    if (own_.get() == self) (void)own_.release();
    if (now_ == self) {
      now_ = nullptr;
      if (order_) order_->Forget(this);
    }
  }
  // Takes an object made with `new` (which may have entered already); the one held before is freed.
  T* Adopt(T* made) {
    if (!made) {
      Drop();
      return nullptr;
    }
    if (own_.get() != made) {
      if (own_) FreeOwned();
      own_ = Ptr(made, Free{[](T* p) { delete p; }});
    }
    now_ = made;
    Note();
    return made;
  }
  // Builds the object and owns it: the one way a registry builds what it holds.
  template <class... A>
  T* Make(A&&... args) {
    return Adopt(new T(std::forward<A>(args)...));
  }
  // Frees what the registry owns here (a borrowed object is only forgotten); the slot is empty afterwards.
  void Drop() {
    now_ = nullptr;
    if (order_) order_->Forget(this);
    FreeOwned();
  }

 private:
  // A plain function pointer as deleter: the slot can be declared where T is only forward-declared.
  struct Free {
    void (*fn)(T*) = nullptr;
    void operator()(T* p) const { fn(p); }
  };
  using Ptr = std::unique_ptr<T, Free>;

  // The registry's drop function reaches every entry that stands here, owned (freed) or borrowed (forgotten).
  void Note() {
    if (order_) order_->Note(this, [](void* slot) { static_cast<Owned*>(slot)->Drop(); });
  }
  void FreeOwned() {
    Ptr old = std::move(own_);  // empty before the destructor runs, so its Leave finds nothing to release
    old.reset();
  }

  T* now_ = nullptr;
  Ptr own_;
  OwnedOrder* order_ = nullptr;
};
