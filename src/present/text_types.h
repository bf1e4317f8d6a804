// The text types of the lesson texts and the one global screen text.
#pragma once

#include <array>
#include <cstdint>

#include "machine/bounded_string.h"
#include "platform/vga_color.h"

constexpr int MaxTextLinesOnScreen = 16;

using TextStringType = BoundedString<58>;
using TitleStringType = BoundedString<39>;

// Sixteen lines, numbered 1-16 as the texts number them.
struct QuestionArrayType {
  std::array<TextStringType, MaxTextLinesOnScreen> Lines{};

  TextStringType& operator[](int line) { return Lines[static_cast<std::size_t>(line - 1)]; }
  const TextStringType& operator[](int line) const { return Lines[static_cast<std::size_t>(line - 1)]; }
};

// The framing of the glider art behind a text page.
enum class WholeOrPartialGliderArtType : std::uint8_t {
  Whole = 0,
  Partial = 1,
  VeryPartial = 2,
  ZoomedRightIn = 3
};

struct ScreenTextType {
  TitleStringType TitleString;
  TitleStringType SubtitleString;
  QuestionArrayType StringsArray;
  TintType Tint = TintType::GrayTint;
  WholeOrPartialGliderArtType WholeOrPartialGliderArt = WholeOrPartialGliderArtType::Whole;
};

// The global screen text: lessons fill it, the text display shows it.
inline ScreenTextType ScreenText;
