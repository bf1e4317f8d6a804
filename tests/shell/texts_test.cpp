// The words the shell reads: every block its tables name is in the compiled text files, the shared
// words land in their fields, and the program's own copy of the legal notice matches "main.xtx".
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/init_graf.h"
#include "present/global_texts.h"
#include "present/mult.h"
#include "present/strip.h"
#include "present/text_cipher.h"
#include "session/shell_fixture.h"
#include "shell/common.h"
#include "shell/ctrl_unit.h"
#include "shell/intro.h"
#include "shell/mouse_guide.h"
#include "shell/notice_reference.h"
#include "shell/odds_unit.h"
#include "shell/pcpl_unit.h"
#include "support/compiled_text_file.h"

namespace {

using CompiledTextFile::HasBlocks;
using CompiledTextFile::IndexBlocks;

TEST(ShellTexts, EveryBlockTheTablesNameIsInTheCompiledFiles) {
  EXPECT_TRUE(HasBlocks("main.xtx", {IndexBlocks(Common::TextIndex),
                                     IndexBlocks(Intro::TextIndex),
                                     IndexBlocks(MouseGuide::TextIndex),
                                     IndexBlocks(OddsUnit::ReadingTextIndex),
                                     IndexBlocks(OddsUnit::AboutTextIndex),
                                     {OddsUnit::FarewellBlock, 10, 20, 1800}}));
  EXPECT_TRUE(HasBlocks("principl.xtx", {IndexBlocks(PcplUnit::TextIndex)}));
  EXPECT_TRUE(HasBlocks("control.xtx", {IndexBlocks(CtrlUnit::TextIndex)}));
}

std::vector<std::string> Block(std::uint16_t number) {
  std::string fault;
  const auto blocks = CompiledTextFile::ReadFromDataDirectory("main.xtx", fault);
  if (!blocks)
    ADD_FAILURE() << fault;
  return blocks ? blocks->at(number) : std::vector<std::string>{};
}

std::vector<std::string> Deciphered(std::initializer_list<std::string_view> enciphered) {
  std::vector<std::string> lines;
  for (std::string_view line : enciphered)
    lines.push_back(TextCipher::EncryptOrDecryptLine(line, true));
  return lines;
}

template <std::size_t Count>
std::vector<std::string> Deciphered(const std::array<std::string_view, Count>& enciphered) {
  std::vector<std::string> lines;
  for (std::string_view line : enciphered)
    lines.push_back(TextCipher::EncryptOrDecryptLine(line, true));
  return lines;
}

// The notice check compares against these copies: the texts and the copies change together.
TEST(NoticeReference, MatchesTheLegalBlocksOfTheMainText) {
  EXPECT_EQ(Deciphered({NoticeReference::EncipheredLegalTitle}), std::vector<std::string>{Block(400).at(0)});
  EXPECT_EQ(Deciphered(NoticeReference::EncipheredLegalBody), Block(415));
  EXPECT_EQ(Deciphered(NoticeReference::EncipheredLegal2), Block(428));
  EXPECT_EQ(Block(415).at(5), "");
  EXPECT_EQ(Block(428).at(5), "");
}

// The loaders fill every field from its block and line (a few fields of each kind checked against
// the file itself), and cut what does not fit.
TEST(GlobalTextsLoaders, FillTheSharedWordsFromTheirBlocks) {
  const auto run = ShellFixture::Run("", [](std::uint8_t&) {});
  ASSERT_FALSE(run.ExitCode) << run.Errors;
  const auto line = [](std::uint16_t block, std::size_t number) { return Block(block).at(number - 1); };
  EXPECT_EQ(Strip::TextInfo[MeaningType::GoBack].Text, line(30, 1));
  EXPECT_EQ(Strip::TextInfo[MeaningType::Licence].Text, line(30, 2));
  EXPECT_EQ(Strip::TextInfo[MeaningType::Next].Text, line(30, 8));
  EXPECT_EQ(GlobalTexts.AirspeedMph, line(35, 1));
  EXPECT_EQ(GlobalTexts.TotalForce, line(35, 11));
  EXPECT_EQ(GlobalTexts.DirectionOfFlight[2], line(36, 5));
  EXPECT_EQ(GlobalTexts.AerodynamicsAndEngines, line(37, 4) + " " + line(37, 5));
  EXPECT_EQ(GlobalTexts.AboutThisProgram, line(37, 10));
  EXPECT_EQ(GlobalTexts.VersionAndNumber, line(52, 2));
  EXPECT_EQ(GlobalTexts.PromptForUnitPcxFx[2], line(55, 2));
  EXPECT_EQ(GlobalTexts.Correct, line(100, 6));
  EXPECT_EQ(Mult::PictureMultBadUserCorrector[1], line(100, 8));
  EXPECT_EQ(GlobalTexts.MainMenu.GliderTitle, line(115, 1));
  EXPECT_EQ(GlobalTexts.MainMenu.GliderOverview[1], line(120, 1));
  EXPECT_EQ(GlobalTexts.MainMenu.AirspeedTitle[3], line(130, 3));
  EXPECT_EQ(GlobalTexts.MainMenu.GuideTitle, line(230, 1));
  EXPECT_EQ(GlobalTexts.GeneralOverviewInstruct[1], line(250, 1));
  EXPECT_EQ(InitGraf::AbortMessageArray()[6], line(90, 7));
  // An overview block shorter than eleven lines leaves the rest empty.
  const std::size_t instructLines = Block(110).size();
  if (instructLines < OverviewLines) {
    EXPECT_TRUE(GlobalTexts.MainMenu.OverviewInstruct[static_cast<int>(instructLines) + 1].empty());
  }
}

}  // namespace
