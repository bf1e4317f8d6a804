// TextDisp: puts the screen text on the screen: as a full page on the glider-art backdrop (GliderArt)
// under its title strap (TitleStrap), at a point, in a raised box, centred, or as annotations on
// diagrams. Inside a line, "^" and a code letter switch the colour of what follows; both are
// invisible and take no space.
//
// Every operation that writes the screen text's lines empties them afterwards, except the
// annotations, so that the next block starts from empty lines.
#pragma once

#include <cstdint>

#include "platform/vga_color.h"
#include "present/text_types.h"

namespace TextDisp {

constexpr char ColorMarkerStart = '^';

// Empties the sixteen lines of the screen text; title, subtitle, tint and framing stay.
void ZeroText();

// The screen text as a full page, drawn on the hidden page and then shown (visualPage flips).
void ShowText(std::uint8_t& visualPage);
// The same page, but the backdrop is shown first and the subtitle and lines are written onto it
// while the user watches.
void ShowTextLettingUserSeeTextGoOn(std::uint8_t& visualPage);

// The lines with their top-left corner at (x, y), plain or on a raised white box.
void ShowTextXY(std::int16_t x, std::int16_t y);
void ShowTextXYWithBox(std::int16_t x, std::int16_t y);
// The lines as a block centred on the screen, plain; or boxed, centred across with the text's top at y.
void ShowTextCentered();
void ShowTextCenteredHorizontallyWithBox(std::int16_t y);

// Lines of a buffer in the current colour, without colour markers, leaving the buffer as it is:
// across from (x, y) downwards, or turned on end (reading upwards) with line i's baseline starting
// at (x + 10 (i - 1), y).
void ShowAnnotationXY(std::int16_t x, std::int16_t y, const QuestionArrayType& textBuffer);
void ShowAnnotationXYVertical(std::int16_t x, std::int16_t y, const QuestionArrayType& textBuffer);

// The line writer: lines 1 to numberOfLinesToDisplay, one every textVerticalSeparation pixels,
// starting in black and following the colour markers ("^H" takes the highlight colour that stands
// out on the given tint); then it empties the lines.
void ShowTextLinesXY(int numberOfLinesToDisplay, std::int16_t x, std::int16_t y, int textVerticalSeparation,
                     QuestionArrayType& stringsArray);
void ShowTextLinesXYWithIntelligentHiliteCapability(int numberOfLinesToDisplay, std::int16_t x,
                                                    std::int16_t y, int textVerticalSeparation,
                                                    QuestionArrayType& stringsArray, TintType tint);

// The index of the last non-empty line (0 when all are empty).
int CountLines(const QuestionArrayType& stringsArray);
// The pixel width of lines 1 to numberOfLinesToDisplay as a block (all characters equally wide).
int WidthOfLongestTextLine(int numberOfLinesToDisplay, const QuestionArrayType& stringsArray);
// The line spacing of everything but the full page: MaxY div 34 + 2 (12 in 640x350).
int VerticalSeparationBetweenTextLines();

}  // namespace TextDisp
