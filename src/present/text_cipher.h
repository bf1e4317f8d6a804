// The line cipher of the lesson text files: a byte shift that alternates between two keys by
// position. The program deciphers with it and the text tool enciphers; both use this one key pair.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TextCipher {

struct KeyPairType {
  std::uint8_t OddPositions;   // positions 1, 3, 5, ...
  std::uint8_t EvenPositions;  // positions 2, 4, 6, ...
};
constexpr KeyPairType KeyPair{0x2B, 0x61};

// Deciphers (uncrypt true) or enciphers a line, modulo 256 at every position.
inline std::string EncryptOrDecryptLine(std::string_view s, bool uncrypt) {
  std::string result(s);
  for (std::size_t i = 0; i < result.size(); ++i) {
    const std::uint8_t shift = (i % 2 == 0) ? KeyPair.OddPositions : KeyPair.EvenPositions;
    const auto byte = static_cast<std::uint8_t>(result[i]);
    result[i] = static_cast<char>(uncrypt ? byte - shift : byte + shift);
  }
  return result;
}

}  // namespace TextCipher
