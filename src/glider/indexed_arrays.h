// The two kinds of array the glider's records use: arrays indexed by an enumeration (a side, a hand)
// and arrays numbered from 1, so that code can name a point or a band by the number it has.
#pragma once

#include <array>
#include <cstddef>

template <typename Enum, typename T, std::size_t N>
struct EnumArray {
  std::array<T, N> Items{};

  constexpr T& operator[](Enum e) { return Items[static_cast<std::size_t>(e)]; }
  constexpr const T& operator[](Enum e) const { return Items[static_cast<std::size_t>(e)]; }
  friend constexpr bool operator==(const EnumArray&, const EnumArray&) = default;
};

template <typename T, std::size_t N>
struct OneBasedArray {
  std::array<T, N> Items{};

  static constexpr int Count = static_cast<int>(N);
  constexpr T& operator[](int number) { return Items[static_cast<std::size_t>(number - 1)]; }
  constexpr const T& operator[](int number) const { return Items[static_cast<std::size_t>(number - 1)]; }
  friend constexpr bool operator==(const OneBasedArray&, const OneBasedArray&) = default;
};
