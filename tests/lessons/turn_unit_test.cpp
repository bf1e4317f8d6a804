// The turns lesson's words: every block its text index names is in the compiled file, and every
// block written at a point of a scene or centred over one fits the room the scene leaves it there.
#include <gtest/gtest.h>

#include <array>

#include "lessons/turn_unit.h"
#include "support/compiled_text_file.h"
#include "text_places.h"

namespace {

using TextPlaces::Place;
using TurnUnit::TextIndex;

TEST(TurnUnitTexts, EveryBlockOfTheTextIndexIsInTheCompiledFile) {
  EXPECT_TRUE(
      CompiledTextFile::HasBlocks(TurnUnit::TextFileName, {CompiledTextFile::IndexBlocks(TextIndex)}));
}

// Each text must leave free the columns from Right and the rows from Bottom: the strip (row 333),
// or what the scene shows beside or below it.
TEST(TurnUnitTexts, TextsAtAPointFitTheirPlace) {
  constexpr int StripTop = 333, ScreenRight = 640;
  constexpr int LowerWing = 400;  // the banked glider's lower wing, right of this below row 220
  constexpr int House = 320;      // the house with its road in the dive, from (320, 210)
  constexpr int SailTop = 120;    // the profile's sail in the dive scene
  constexpr int ThermalSky = 92;  // the plain sky of the steep-turn picture
  const std::array places{
      Place{TextIndex.NextForDiffView, 30, 308, ScreenRight, StripTop},
      Place{TextIndex.StepwiseFollows, 30, 256, ScreenRight, StripTop},
      Place{TextIndex.BankCausesSlip, 30, 240, LowerWing, StripTop},
      Place{TextIndex.SideViewAlongSpan, 140, 70, ScreenRight, SailTop},
      Place{TextIndex.NextToYaw1, 30, 230, House, StripTop},
      Place{TextIndex.NoticeYawCauses2Effects, 30, 230, House, StripTop},
      Place{TextIndex.NextToPushOut, 200, 55, ScreenRight, StripTop},
      Place{TextIndex.NextToYaw2, 30, 230, LowerWing, StripTop},
      Place{TextIndex.AirspeedIncreases, 30, 220, LowerWing, StripTop},
      Place{TextIndex.NextToPitchUp, 360, 50, ScreenRight, StripTop},
      Place{TextIndex.NoticePitchUpGaveHeadingChange, 30, 230, LowerWing, StripTop},
      Place{TextIndex.NextForThreeSixty, 360, 40, ScreenRight, StripTop},
      Place{TextIndex.ButTimeItSoNoDrop, 30, 280, 450, StripTop},
      Place{TextIndex.TurnsRealThingIsEasier, 30, 260, ScreenRight, StripTop, true},
      Place{TextIndex.NoteConstantAirspeed, 170, 30, ScreenRight, StripTop, true},
      Place{TextIndex.TurnsImportant, 30, 270, 480, StripTop},  // left of the road
      Place{TextIndex.SteeperInThermals1, 20, 30, 435, ThermalSky},
      Place{TextIndex.SteeperInThermals2, 435, 40, ScreenRight, ThermalSky},
      Place{TextIndex.ExamineTheScene, 30, 150, ScreenRight, 210},
  };
  TextPlaces::ExpectFit(TurnUnit::TextFileName, places);
  // Over the paraglider at (250, 16) to (314, 64) in the dive the first line stays empty.
  const auto blocks = TextPlaces::Blocks(TurnUnit::TextFileName);
  ASSERT_TRUE(blocks.contains(TextIndex.NextToPushOut));
  EXPECT_EQ(blocks.at(TextIndex.NextToPushOut).front(), "");
}

// Centred texts stand round row 175: over the scenery at most 12 lines; over the dive scene at most
// five, so that they end above the house.
TEST(TurnUnitTexts, CentredTextsFitOverTheirScene) {
  constexpr int House = 210;
  TextPlaces::ExpectCentredFit(TurnUnit::TextFileName, {TextIndex.TooClumsy, TextIndex.FirstSteps,
                                                        TextIndex.SimFollows1, TextIndex.SimFollows2});
  TextPlaces::ExpectCentredFit(TurnUnit::TextFileName, {TextIndex.PoolNo, TextIndex.PowerlinesYes}, House);
}

// The praise for the right answer is read as one line.
TEST(TurnUnitTexts, ThePraiseIsOneLine) {
  const auto blocks = TextPlaces::Blocks(TurnUnit::TextFileName);
  ASSERT_TRUE(blocks.contains(TextIndex.Good));
  EXPECT_EQ(blocks.at(TextIndex.Good).size(), 1U);
}

}  // namespace
