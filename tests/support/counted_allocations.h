// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

// Counting every allocation of a test executable that links counted_allocations.cpp, through a
// replaced operator new. The sanitizers bring their own allocator, which that would replace;
// there KRIVONA_OWN_ALLOCATOR is 0, nothing is counted, and the counting tests are skipped.
#if defined(__SANITIZE_ADDRESS__)
#define KRIVONA_OWN_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KRIVONA_OWN_ALLOCATOR 0
#endif
#endif
#ifndef KRIVONA_OWN_ALLOCATOR
#define KRIVONA_OWN_ALLOCATOR 1
#endif

namespace krivona::testing {

// How many allocations operator new has made so far.
long Allocations();

}  // namespace krivona::testing
