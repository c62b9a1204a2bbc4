// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#pragma once

#include <cstdint>

// The X keysyms of the keys the end-to-end tests type with XTest.
namespace krivona::e2e {

inline constexpr std::uint32_t kKeyC = 0x0063;
inline constexpr std::uint32_t kKeyH = 0x0068;
inline constexpr std::uint32_t kKeyP = 0x0070;
inline constexpr std::uint32_t kKeyQ = 0x0071;
inline constexpr std::uint32_t kKeyT = 0x0074;
inline constexpr std::uint32_t kKeyTab = 0xff09;
inline constexpr std::uint32_t kKeyReturn = 0xff0d;
inline constexpr std::uint32_t kKeyEscape = 0xff1b;
inline constexpr std::uint32_t kKeyLeft = 0xff51;
inline constexpr std::uint32_t kKeyRight = 0xff53;
inline constexpr std::uint32_t kKeyDown = 0xff54;
inline constexpr std::uint32_t kKeyPageUp = 0xff55;
inline constexpr std::uint32_t kKeyPageDown = 0xff56;
inline constexpr std::uint32_t kKeyEnd = 0xff57;
inline constexpr std::uint32_t kKeyF1 = 0xffbe;
inline constexpr std::uint32_t kKeyControl = 0xffe3;

}  // namespace krivona::e2e
