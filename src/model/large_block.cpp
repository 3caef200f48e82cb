#include "model/large_block.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace mirta {
namespace {

// Blocks from this size on come from the system; below, the heap serves them.
constexpr size_t kLargeFrom = size_t{4} << 20;
constexpr size_t kHugePage = size_t{2} << 20;

size_t roundedUp(size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

#if defined(__linux__)

void* allocateLargeBlock(size_t bytes) {
  if (bytes < kLargeFrom) {
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    throw std::bad_alloc();
  }
  const size_t size = roundedUp(bytes);
  // Map one huge page more and cut off what lies outside the aligned block.
  void* mapped =
      ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto base = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (base + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
  if (aligned > base) ::munmap(mapped, aligned - base);
  const uintptr_t tail = aligned + size;
  const uintptr_t end = base + size + kHugePage;
  if (end > tail) ::munmap(reinterpret_cast<void*>(tail), end - tail);
  // Only a hint: without huge pages the block works the same, page by page.
  ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

void freeLargeBlock(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (bytes < kLargeFrom) {
    std::free(block);
    return;
  }
  ::munmap(block, roundedUp(bytes));
}

#else

void* allocateLargeBlock(size_t bytes) {
  if (void* p = std::calloc(bytes == 0 ? 1 : bytes, 1)) return p;
  throw std::bad_alloc();
}

void freeLargeBlock(void* block, size_t) noexcept { std::free(block); }

#endif

}  // namespace mirta
