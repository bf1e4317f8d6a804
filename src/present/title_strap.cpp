/*
 * Draws the strap at the top of a page as two coloured edge bars with the title centred across it,
 * and keeps the row where it ends. Both title calls share one routine and differ in whether the
 * raised copies are drawn. BottomOfTitle answers from the stored row, so it describes the last
 * strap drawn and is 0 before the first.
 */
#include "present/title_strap.h"

#include "machine/graph.h"
#include "platform/init_graf.h"

namespace TitleStrap {
namespace {

std::int16_t BottomOfTitleRow = 0;

void GutsOfTitleOnStrap(ColorType textColor, std::string_view title, ColorType topEdgeColor,
                        ColorType bottomEdgeColor, bool embossed) {
  const auto maxX = static_cast<std::int16_t>(InitGraf::MaxX());
  const int maxY = InitGraf::MaxY();
  const int topEdgeDepth = maxY / 120;
  // Measured before the text size goes to 2, so it relies on size 1 being in force on entry:
  // letters 8 pixels high give 8 * 7 / 2 = 28.
  const int bottomEdgeTop = Graph::TextHeight("M") * 7 / 2;

  Graph::SetFillStyle(Graph::SolidFill, topEdgeColor);
  Graph::Bar(0, 0, maxX, static_cast<std::int16_t>(topEdgeDepth));
  BottomOfTitleRow = static_cast<std::int16_t>(bottomEdgeTop + topEdgeDepth);
  Graph::SetFillStyle(Graph::SolidFill, bottomEdgeColor);
  Graph::Bar(0, static_cast<std::int16_t>(bottomEdgeTop), maxX, BottomOfTitleRow);

  Graph::SetTextJustify(Graph::CenterText, Graph::TopText);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  const int centreX = maxX / 2;
  const int textY = Graph::TextHeight("H") - maxY / 40;
  // The two offset copies go first, so that the title itself covers their middle and leaves just
  // their edges showing.
  if (embossed) {
    Graph::SetColor(topEdgeColor);
    Graph::OutTextXY(static_cast<std::int16_t>(centreX - 1), static_cast<std::int16_t>(textY - 1), title);
    Graph::SetColor(bottomEdgeColor);
    Graph::OutTextXY(static_cast<std::int16_t>(centreX + 1), static_cast<std::int16_t>(textY + 1), title);
  }
  Graph::SetColor(textColor);
  Graph::OutTextXY(static_cast<std::int16_t>(centreX), static_cast<std::int16_t>(textY), title);

  // Size 1 must be put back, or the next strap would measure its height with double-size letters.
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Graph::SetColor(0);
  // Bar includes its last row, 28 + 349 / 120 = 30 in 640x350, so the first free row is 31.
  ++BottomOfTitleRow;
}

}  // namespace

void StartModule() {
  BottomOfTitleRow = 0;
}

void TitleOnStrap(ColorType textColor, std::string_view title, ColorType topEdgeColor,
                  ColorType bottomEdgeColor) {
  GutsOfTitleOnStrap(textColor, title, topEdgeColor, bottomEdgeColor, false);
}

void EmbossedTitleOnStrap(ColorType textColor, std::string_view title, ColorType topEdgeColor,
                          ColorType bottomEdgeColor) {
  GutsOfTitleOnStrap(textColor, title, topEdgeColor, bottomEdgeColor, true);
}

std::int16_t BottomOfTitle() {
  return BottomOfTitleRow;
}

}  // namespace TitleStrap
