// The basic-control lesson's words: every block its text index names is in the compiled file, and
// every block written at a point of a picture fits the room the picture leaves it there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "lessons/axes_unit.h"
#include "support/compiled_text_file.h"

namespace {

using AxesUnit::TextIndex;

TEST(AxesUnitTexts, EveryBlockOfTheTextIndexIsInTheCompiledFile) {
  EXPECT_TRUE(
      CompiledTextFile::HasBlocks(AxesUnit::TextFileName, {CompiledTextFile::IndexBlocks(TextIndex)}));
}

// Characters as the screen shows them: a colour marker takes no room.
std::size_t VisibleLength(const std::string& line) {
  return line.size() - 2 * static_cast<std::size_t>(std::count(line.begin(), line.end(), '^'));
}

// Lines are 8 pixels wide a character and 12 apart; the strip starts at row 333.
TEST(AxesUnitTexts, TextsAtAPointFitTheirPlace) {
  struct Place {
    std::uint16_t Block;
    int X, Y;
    int Right;  // the first column the text must leave free
  };
  constexpr int StripTop = 333, ScreenRight = 640, TextColumnRight = 234;
  constexpr int ParagliderLinesLeft = 240;  // the picture's lines and pilot begin right of this
  const std::array places{
      Place{TextIndex.MouseForPitch, 30, 275, 552},  // the up-and-down mouse picture
      Place{TextIndex.MouseForRoll, 30, 275, ScreenRight},
      Place{TextIndex.MouseForYaw, 30, 275, ScreenRight},
      Place{TextIndex.MouseForPitchShift, 30, 275, 552},
      Place{TextIndex.MouseForRollShift, 30, 275, ScreenRight},
      Place{TextIndex.MouseForCG, 30, 275, ScreenRight},
      Place{TextIndex.ThatWasPitch, 65, 285, ScreenRight},
      Place{TextIndex.ThatWasRoll, 65, 285, ScreenRight},
      Place{TextIndex.ThatWasYaw, 65, 285, ScreenRight},
      Place{TextIndex.ThatWasWSPitchControl, 30, 265, ScreenRight},
      Place{TextIndex.RollWasSimplified, 30, 275, ScreenRight - 24},  // in a box 24 pixels wider
      Place{TextIndex.RollResults, 30, 285, ScreenRight},
      Place{TextIndex.WSShiftsCG, 30, 255, ScreenRight},
      Place{TextIndex.PilotWeighsMost, 30, 255, ScreenRight},
      Place{TextIndex.PGSpeedControl, 30, 190, ParagliderLinesLeft},
      Place{TextIndex.BrakesForSpeedControl, 30, 190, ParagliderLinesLeft},
      Place{TextIndex.PGRollControl, 30, 190, ParagliderLinesLeft},
      Place{TextIndex.ReverseAileron1, 30, 190, ParagliderLinesLeft},
      Place{TextIndex.ReverseAileron2, 30, 190, ParagliderLinesLeft},
      Place{TextIndex.MouseForBrake, 10, 80, TextColumnRight},
      Place{TextIndex.YawResults, 5, 60, TextColumnRight},
  };
  std::string fault;
  const auto blocks = CompiledTextFile::ReadFromDataDirectory(AxesUnit::TextFileName, fault);
  ASSERT_TRUE(blocks) << fault;
  for (const Place& place : places) {
    SCOPED_TRACE(place.Block);
    ASSERT_TRUE(blocks->contains(place.Block));
    const std::vector<std::string>& lines = blocks->at(place.Block);
    const int bottom = place.Y + static_cast<int>(lines.size() - 1) * 12 + 8;
    EXPECT_LE(bottom, StripTop - 1) << "the last line runs into the strip";
    for (const std::string& line : lines) {
      EXPECT_LE(place.X + static_cast<int>(VisibleLength(line)) * 8, place.Right) << line;
    }
  }
}

}  // namespace
