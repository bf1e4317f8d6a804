// DosNameForm: the pieces of the fixed-width form in which DOS keeps and compares 8.3 names: upper
// case, the base cut or padded with blanks to 8 characters and the extension to 3, a "*" filling the
// rest of its part with "?".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace DosNameForm {

constexpr std::size_t BaseLength = 8;
constexpr std::size_t ExtensionLength = 3;

// DOS upper-cases the ASCII letters only.
constexpr char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Appends one part of a name cut or padded with blanks to its length, a "*" filling the rest of it
// with "?". The case is left as it is.
inline void AppendPart(std::string_view part, std::size_t length, std::string& out) {
  std::size_t used = 0;
  for (const char c : part) {
    if (used == length)
      break;
    if (c == '*') {
      out.append(length - used, '?');
      return;
    }
    out += c;
    ++used;
  }
  out.append(length - used, ' ');
}

}  // namespace DosNameForm
