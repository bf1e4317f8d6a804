#include "shell/placeholder_lessons.h"

#include <array>

#include "present/global_texts.h"
#include "present/text_disp.h"
#include "shell/main_menu.h"

namespace PlaceholderLessons {

namespace {

using LessonFrames::RunType;

void ShowPage(RunType& run, std::string_view title, std::string_view subtitle, const QuestionArrayType& lines,
              TintType tint) {
  ScreenText.TitleString = title;
  ScreenText.SubtitleString = subtitle;
  ScreenText.StringsArray = lines;
  ScreenText.Tint = tint;
  ScreenText.WholeOrPartialGliderArt = WholeOrPartialGliderArtType::Whole;
  TextDisp::ShowText(run.VisualPage);
  LessonFrames::Strip(run, 10, 10);
}

void PartsPage(RunType& run) {
  ShowPage(run, GlobalTexts.TheAircraft, GlobalTexts.MainMenu.GliderTitle,
           MainMenu::OverviewText(GlobalTexts.MainMenu.GliderOverview), TintType::GreenTint);
}

template <LessonFrames::FrameFunctionType Page>
constexpr std::array<LessonFrames::FrameType, 3> Frames{
    LessonFrames::MenuFrame(10, 10, -10),
    LessonFrames::OwnFrame(20, Page),
    LessonFrames::MenuFrame(30, -10, 10),
};

template <LessonFrames::FrameFunctionType Page>
constexpr LessonFrames::LessonType Lesson(std::string_view functionName, std::string_view caseName) {
  return {.FunctionName = functionName,
          .CaseName = caseName,
          .FirstFrame = 10,
          .LastFrame = 30,
          .StartFrame = 20,
          .Frames = Frames<Page>};
}

}  // namespace

constinit const LessonFrames::LessonType PartsSection = Lesson<PartsPage>("PartsSection", "Parts");

}  // namespace PlaceholderLessons
