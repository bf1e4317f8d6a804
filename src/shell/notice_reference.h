// NoticeReference: the program's own copy of the legal notice (the subtitle of both legal pages,
// the first page and the licence), kept in the enciphered form of the text files, so that the opening
// can tell when the notice in "main.xtx" has been changed. Line 6 of each page is empty.
#pragma once

#include <array>
#include <string_view>

namespace NoticeReference {

constexpr int LegalBodyLines = 11;
constexpr int Legal2Lines = 14;

// Deciphered with the text files' line cipher before each comparison.
extern const std::string_view EncipheredLegalTitle;
extern const std::array<std::string_view, LegalBodyLines> EncipheredLegalBody;  // lines 1-11
extern const std::array<std::string_view, Legal2Lines> EncipheredLegal2;        // lines 1-14

}  // namespace NoticeReference
