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

// Lowers the recorded peak to what is resident now; false where the kernel does not allow it.
bool ResetPeak();

}  // namespace krivona::bench
