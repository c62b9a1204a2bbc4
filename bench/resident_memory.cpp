// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "resident_memory.h"

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

namespace krivona::bench {

namespace {

// A line "Name:   1234 kB" of /proc/self/status, in bytes.
std::optional<std::int64_t> KilobytesField(const std::string& line, const std::string& name) {
  // The colon belongs to the match, so a longer field name with the same beginning is not taken.
  if (line.rfind(name + ":", 0) != 0) return std::nullopt;
  std::istringstream fields(line.substr(name.size() + 1));
  std::int64_t kilobytes = 0;
  if (!(fields >> kilobytes)) return std::nullopt;
  // The kernel's kB are units of 1024 bytes: 1234 becomes 1263616.
  return kilobytes * 1024;
}

}  // namespace

std::optional<ResidentMemory> ReadResidentMemory() {
  std::ifstream status("/proc/self/status");
  std::optional<std::int64_t> now;
  std::optional<std::int64_t> peak;
  for (std::string line; std::getline(status, line);) {
    if (const auto value = KilobytesField(line, "VmRSS")) now = value;
    if (const auto value = KilobytesField(line, "VmHWM")) peak = value;
  }
  if (!now || !peak) return std::nullopt;
  return ResidentMemory{*now, *peak};
}

std::int64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  // Blocks that malloc maps separately are not part of uordblks, so hblkhd is added.
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

bool ResetPeak() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  // Writing 5 makes the kernel set VmHWM back to the current resident size.
  clearRefs << "5";
  // Without the flush the text could still sit in the stream's buffer, and a refused write would
  // not show in the result.
  clearRefs.flush();
  return static_cast<bool>(clearRefs);
}

}  // namespace krivona::bench
