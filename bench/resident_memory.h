// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <cstdint>
#include <optional>

namespace krivona::bench {

// The process's resident memory, in bytes, from the kernel's account of it.
struct ResidentMemory {
  std::int64_t now = 0;   // VmRSS
  std::int64_t peak = 0;  // VmHWM: the highest since the start or since the last ResetPeak
};

std::optional<ResidentMemory> ReadResidentMemory();

// The bytes that the C library's allocator has handed out and not had back, mapped blocks
// included: what the process holds, apart from how the allocator keeps its free memory.
std::int64_t HeapInUse();

// Lowers the recorded peak to what is resident now; false where the kernel does not allow it.
bool ResetPeak();

}  // namespace krivona::bench
