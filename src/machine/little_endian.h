// LittleEndian: 16- and 32-bit numbers in byte buffers, low byte first, as the PC's file formats
// keep them whatever the machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace LittleEndian {

inline std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t Long(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

inline void PutWord(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutLong(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  PutWord(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
  PutWord(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace LittleEndian
