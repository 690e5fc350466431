#pragma once
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define GW_CP_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GW_CP_POOL_OFF 1
#endif
#endif

// Zeroed blocks of one size for Chipmunk's bodies and shapes, handed out from chunks: the engine's
// structures of a room's bodies then lie side by side instead of between the layer's own objects, and its
// solver walks fewer cache lines. Internal to the physics layer; one thread. Under the address sanitizer
// every block is its own allocation, so that a use after free is still caught.
class CpPool {
 public:
  // A pool per size, kept for the whole run (bodies in static objects may outlive any ordered teardown).
  template <class T>
  static CpPool& For() {
    static CpPool* pool = new CpPool(sizeof(T));
    return *pool;
  }

  void* Take() {
#ifdef GW_CP_POOL_OFF
    return std::calloc(1, size_);
#endif
    if (!free_) Grow();
    Node* n = free_;
    free_ = n->next;
    std::memset(n, 0, size_);  // Chipmunk's own allocation is zeroed, and its Init functions rely on it
    return n;
  }
  void Give(void* p) {
#ifdef GW_CP_POOL_OFF
    std::free(p);
    return;
#endif
    auto* n = static_cast<Node*>(p);
    n->next = free_;
    free_ = n;
  }

 private:
  struct Node {
    Node* next;
  };
  static constexpr size_t CHUNK = 256;
  explicit CpPool(size_t size) : size_((size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1)) {}
  void Grow() {
    char* chunk = static_cast<char*>(::operator new(size_ * CHUNK));
    chunks_.push_back(chunk);
    for (size_t i = CHUNK; i-- > 0;) Give(chunk + i * size_);  // the lowest address first
  }
  size_t size_;
  Node* free_ = nullptr;
  std::vector<char*> chunks_;
};
