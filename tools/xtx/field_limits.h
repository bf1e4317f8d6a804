// The fields in which the program keeps lines of its text files, with their lengths: a longer line
// is cut when it is stored, and lines beyond those that a block's reader takes are never shown.
// xtx lint holds the sources to these limits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "present/text_types.h"

namespace FieldLimits {

// Lines FirstLine to LastLine of the block hold at most MaxLength characters each, as stored.
struct FieldLimitType {
  // Compared as a whole with the name given to TextLint::Check, case included, so it must be
  // written just as the caller passes it, extension and all and without a folder.
  std::string_view File;
  // The number that the block's number line carries, not its position in the file.
  std::uint16_t Block;
  // Counted from 1, the first text line after the number line. The lint subtracts 1 to index the
  // block's lines, so a 0 here would reach outside them.
  int FirstLine;
  int LastLine;
  // Counts colour markers as well as visible text, since the lint compares the full size of the
  // line. A line of 14 visible characters with one two-character marker is 16 long and breaks a
  // limit of 15. A line of exactly MaxLength passes.
  std::size_t MaxLength;
  // Used only in the problem message, to tell the writer of the text which field is too short; it
  // takes no part in the matching.
  std::string_view Field;
};

// The block is read into a place of MaxLines lines.
struct BlockLinesLimitType {
  std::string_view File;
  std::uint16_t Block;
  // A block of exactly this many lines passes and a shorter one is never reported. The problem is
  // placed at the block's number line, as no single line is at fault.
  int MaxLines;
  // Stands in the message before "takes", as in "block 20 has 3 lines, but the no-EGA/VGA message
  // takes 2", so it should read as the subject of that sentence.
  std::string_view Use;
};

// Taken from the string type itself, so the rows for titles and subtitles follow if that type's
// length changes. The other lengths here are plain numbers and have to be kept in step by hand.
constexpr std::size_t TitleLength = TitleStringType::MaxLength;  // the title and subtitle of a page
constexpr std::size_t OverviewLength = 30;
// Serves both tables: as LastLine of the overview rows below and as MaxLines of the same blocks,
// so that the length check and the line count cover the same range.
constexpr int OverviewLines = 11;
constexpr std::size_t StripLabelLength = 20;
constexpr std::size_t ReportLineLength = 55;
constexpr std::size_t MenuTitleLength = 24;  // the option titles of the main menu
// A question and its options are separate blocks, such as 2100 and 2200 of turns.xtx, so each has
// its own line count.
constexpr int QuestionLines = 4;
constexpr int OptionLines = 10;

inline constexpr std::array FieldLimitTable{
    // The global texts.
    FieldLimitType{"main.xtx", 30, 1, 8, StripLabelLength, "strip label"},
    FieldLimitType{"main.xtx", 35, 1, 1, 30, "AirspeedMph"},
    FieldLimitType{"main.xtx", 35, 2, 5, 15, "drag chart label"},
    FieldLimitType{"main.xtx", 35, 6, 9, 6, "Lift, Drag, Weight, Basics"},
    FieldLimitType{"main.xtx", 35, 10, 11, 15, "Aerodynamic, TotalForce"},
    FieldLimitType{"main.xtx", 36, 1, 5, 15, "force diagram label"},
    FieldLimitType{"main.xtx", 37, 1, 1, 25, "MouseAndProgramGuide"},
    FieldLimitType{"main.xtx", 37, 2, 2, 15, "TheAircraft"},
    FieldLimitType{"main.xtx", 37, 3, 3, TitleLength, "AirspeedSectionTitle (a page title)"},
    FieldLimitType{"main.xtx", 37, 4, 4, 12, "Principles"},
    FieldLimitType{"main.xtx", 37, 5, 5, 13, "OfGliding"},
    FieldLimitType{"main.xtx", 37, 6, 6, 15, "Control"},
    FieldLimitType{"main.xtx", 37, 7, 7, 4, "AndText"},
    FieldLimitType{"main.xtx", 37, 8, 9, 15, "Stability, Publications"},
    FieldLimitType{"main.xtx", 37, 10, 10, 20, "AboutThisProgram"},
    FieldLimitType{"main.xtx", 40, 1, 1, 15, "PleaseWait"},
    FieldLimitType{"main.xtx", 47, 1, 1, 35, "ProgramTitle"},
    FieldLimitType{"main.xtx", 52, 2, 2, 15, "VersionAndNumber"},
    FieldLimitType{"main.xtx", 90, 1, 7, ReportLineLength, "fault report line"},
    FieldLimitType{"main.xtx", 100, 1, 2, 35, "question prompt"},
    FieldLimitType{"main.xtx", 100, 3, 5, 24, "question prompt"},
    FieldLimitType{"main.xtx", 100, 6, 6, 7, "Correct"},
    // The main menu.
    FieldLimitType{"main.xtx", 110, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"main.xtx", 115, 1, 1, MenuTitleLength, "main menu title"},
    FieldLimitType{"main.xtx", 120, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"main.xtx", 130, 1, 3, MenuTitleLength, "main menu title"},
    FieldLimitType{"main.xtx", 150, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"main.xtx", 160, 1, 2, MenuTitleLength, "main menu title"},
    FieldLimitType{"main.xtx", 180, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"main.xtx", 185, 1, 1, MenuTitleLength, "main menu title"},
    FieldLimitType{"main.xtx", 190, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"main.xtx", 200, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"main.xtx", 210, 1, 1, MenuTitleLength, "main menu title"},
    FieldLimitType{"main.xtx", 220, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"main.xtx", 230, 1, 1, MenuTitleLength, "main menu title"},
    FieldLimitType{"main.xtx", 240, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"main.xtx", 250, 1, OverviewLines, OverviewLength, "overview line"},
    // Subtitles of the opening, the mouse guide and About.
    FieldLimitType{"main.xtx", 400, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"main.xtx", 430, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"main.xtx", 500, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"main.xtx", 610, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"main.xtx", 680, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"main.xtx", 800, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"main.xtx", 850, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"main.xtx", 1000, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"main.xtx", 1100, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"main.xtx", 1200, 1, 1, TitleLength, "subtitle"},
    // The section menus.
    FieldLimitType{"principl.xtx", 100, 1, 2, 6, "Lift, Drag"},
    FieldLimitType{"principl.xtx", 100, 3, 3, 15, "Performance"},
    FieldLimitType{"principl.xtx", 300, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"principl.xtx", 400, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"principl.xtx", 500, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"principl.xtx", 650, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"principl.xtx", 1000, 1, 1, TitleLength, "subtitle"},
    FieldLimitType{"control.xtx", 10, 1, 1, 30, "SectionTitle"},
    FieldLimitType{"control.xtx", 100, 1, 3, 15, "lesson title"},
    FieldLimitType{"control.xtx", 200, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"control.xtx", 300, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"control.xtx", 400, 1, OverviewLines, OverviewLength, "overview line"},
    FieldLimitType{"control.xtx", 550, 1, OverviewLines, OverviewLength, "overview line"},
    // Labels and subtitles that lessons read as single lines.
    FieldLimitType{"lift.xtx", 300, 1, 1, 12, "ChordLine"},
    FieldLimitType{"lift.xtx", 500, 1, 1, 20, "AngleOfAttack"},
    FieldLimitType{"drag.xtx", 100, 1, 1, TitleLength, "InducedDrag (a subtitle)"},
    FieldLimitType{"drag.xtx", 200, 1, 1, TitleLength, "ProfileDrag (a subtitle)"},
    FieldLimitType{"drag.xtx", 1200, 1, 1, 12, "LiftInQuotes"},
    FieldLimitType{"axes.xtx", 2140, 1, 1, 20, "UndersideView"},
    FieldLimitType{"axes.xtx", 2170, 1, 1, 20, "FrontView"},
    FieldLimitType{"stab.xtx", 1000, 1, 1, 30, "CofP"},
    FieldLimitType{"stab.xtx", 2550, 1, 1, 8, "Sweep"},
    FieldLimitType{"stab.xtx", 2750, 1, 1, 8, "Root"},
    FieldLimitType{"stab.xtx", 2760, 1, 1, 8, "Tip"},
    FieldLimitType{"stab.xtx", 7750, 1, 1, 40, "TheQuicksilver"},
};

inline constexpr std::array BlockLinesLimitTable{
    BlockLinesLimitType{"main.xtx", 10, 3, "the no-mouse message"},
    BlockLinesLimitType{"main.xtx", 20, 2, "the no-EGA/VGA message"},
    BlockLinesLimitType{"main.xtx", 30, 8, "the strip labels"},
    BlockLinesLimitType{"main.xtx", 35, 11, "global texts"},
    BlockLinesLimitType{"main.xtx", 36, 6, "global texts"},
    BlockLinesLimitType{"main.xtx", 37, 10, "section titles"},
    BlockLinesLimitType{"main.xtx", 90, 7, "the fault report lines"},
    BlockLinesLimitType{"main.xtx", 100, 8, "question words"},
    BlockLinesLimitType{"main.xtx", 110, OverviewLines, "an overview"},
    BlockLinesLimitType{"main.xtx", 120, OverviewLines, "an overview"},
    BlockLinesLimitType{"main.xtx", 130, 3, "a main menu title"},
    BlockLinesLimitType{"main.xtx", 150, OverviewLines, "an overview"},
    BlockLinesLimitType{"main.xtx", 160, 2, "a main menu title"},
    BlockLinesLimitType{"main.xtx", 180, OverviewLines, "an overview"},
    BlockLinesLimitType{"main.xtx", 190, OverviewLines, "an overview"},
    BlockLinesLimitType{"main.xtx", 200, OverviewLines, "an overview"},
    BlockLinesLimitType{"main.xtx", 220, OverviewLines, "an overview"},
    BlockLinesLimitType{"main.xtx", 240, OverviewLines, "an overview"},
    BlockLinesLimitType{"main.xtx", 250, OverviewLines, "an overview"},
    BlockLinesLimitType{"main.xtx", 870, QuestionLines, "a question"},
    BlockLinesLimitType{"main.xtx", 880, OptionLines, "the options of a question"},
    BlockLinesLimitType{"main.xtx", 1800, 2, "the closing line"},
    BlockLinesLimitType{"principl.xtx", 100, 3, "lesson titles"},
    BlockLinesLimitType{"principl.xtx", 300, OverviewLines, "an overview"},
    BlockLinesLimitType{"principl.xtx", 400, OverviewLines, "an overview"},
    BlockLinesLimitType{"principl.xtx", 500, OverviewLines, "an overview"},
    BlockLinesLimitType{"principl.xtx", 650, OverviewLines, "an overview"},
    BlockLinesLimitType{"control.xtx", 100, 3, "lesson titles"},
    BlockLinesLimitType{"control.xtx", 200, OverviewLines, "an overview"},
    BlockLinesLimitType{"control.xtx", 300, OverviewLines, "an overview"},
    BlockLinesLimitType{"control.xtx", 400, OverviewLines, "an overview"},
    BlockLinesLimitType{"control.xtx", 550, OverviewLines, "an overview"},
    BlockLinesLimitType{"turns.xtx", 2100, QuestionLines, "a question"},
    BlockLinesLimitType{"turns.xtx", 2200, OptionLines, "the options of a question"},
    BlockLinesLimitType{"turns.xtx", 4200, QuestionLines, "a question"},
    BlockLinesLimitType{"turns.xtx", 4300, OptionLines, "the options of a question"},
};

}  // namespace FieldLimits
