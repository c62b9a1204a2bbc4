// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "counted_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Tallies calls of the replaced global operator new, which takes its memory from malloc, so each
// delete form gives it back with free.
std::atomic<long> allocations{0};

}  // namespace

long krivona::testing::Allocations() {
  return allocations.load();
}

#if KRIVONA_OWN_ALLOCATOR
void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would throw bad_alloc here, so size 0 asks for 1 byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  // Forwarding counts an array once.
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
#endif
