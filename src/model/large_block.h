// Memory for the few blocks of many megabytes (the room table, a whole project
// file): taken straight from the system in 2 MB aligned pieces and marked for
// huge pages, so that filling such a block costs a handful of page faults
// instead of one per 4 KB page. Smaller requests use the ordinary heap.
#pragma once

#include <cstddef>
#include <new>

namespace mirta {

// Fresh memory of at least `bytes` bytes, zero-filled by the system for large
// blocks (not for small ones). Throws std::bad_alloc.
void* allocateLargeBlock(size_t bytes);
// Gives back a block of allocateLargeBlock with the same size.
void freeLargeBlock(void* block, size_t bytes) noexcept;

// A standard allocator on allocateLargeBlock, for the tables of fixed capacity.
template <typename T>
struct LargeBlockAllocator {
  using value_type = T;
  LargeBlockAllocator() = default;
  template <typename U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}
  T* allocate(size_t n) {
    if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(allocateLargeBlock(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) noexcept { freeLargeBlock(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const LargeBlockAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace mirta
