// A string with a fixed capacity: storing a longer value keeps its first Capacity characters,
// as the strings of the original system did.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t Capacity>
class BoundedString {
 public:
  static constexpr std::size_t MaxLength = Capacity;

  constexpr BoundedString() = default;
  constexpr BoundedString(std::string_view text) { Assign(text); }  // NOLINT: implicit by design
  constexpr BoundedString(const char* text) { Assign(text); }       // NOLINT: implicit by design
  BoundedString(const std::string& text) { Assign(text); }          // NOLINT: implicit by design

  constexpr void Assign(std::string_view text) {
    Length = text.size() < Capacity ? text.size() : Capacity;
    for (std::size_t i = 0; i < Length; ++i)
      Characters[i] = text[i];
  }
  constexpr BoundedString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  BoundedString& operator=(const std::string& text) {
    Assign(text);
    return *this;
  }
  constexpr BoundedString& operator=(const char* text) {
    Assign(text);
    return *this;
  }

  constexpr std::string_view View() const { return {Characters.data(), Length}; }
  std::string Str() const { return std::string(View()); }
  constexpr operator std::string_view() const { return View(); }  // NOLINT: implicit by design

  constexpr std::size_t size() const { return Length; }
  constexpr bool empty() const { return Length == 0; }
  constexpr char operator[](std::size_t i) const { return Characters[i]; }
  constexpr void Clear() { Length = 0; }

  // Appends as much of the text as still fits.
  constexpr BoundedString& operator+=(std::string_view text) {
    for (char c : text) {
      if (Length == Capacity)
        break;
      Characters[Length++] = c;
    }
    return *this;
  }

  friend constexpr bool operator==(const BoundedString& a, std::string_view b) { return a.View() == b; }
  template <std::size_t Other>
  friend constexpr bool operator==(const BoundedString& a, const BoundedString<Other>& b) {
    return a.View() == b.View();
  }

 private:
  std::array<char, Capacity> Characters{};
  std::size_t Length = 0;
};

template <std::size_t Capacity>
std::string operator+(const BoundedString<Capacity>& a, std::string_view b) {
  return a.Str().append(b);
}
template <std::size_t Capacity>
std::string operator+(std::string_view a, const BoundedString<Capacity>& b) {
  return std::string(a).append(b.View());
}
