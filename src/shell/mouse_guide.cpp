/*
 * Offers the guide and runs it: first a fixed series of pages, then numbered frames driven by
 * LessonFrames::RunFrames. A frame draws its page, waits for the user and moves run.Frame by an
 * offset, which must land on another frame of the table. The subtitle lives in ScreenText and
 * carries over from frame to frame, so a frame that begins a topic sets it and, on the way back,
 * restores the earlier one. Pages load their blocks from the text file, which therefore stays open
 * from before the first offer until the loop ends.
 */
#include "shell/mouse_guide.h"

#include <array>

#include "glider/glid_modl.h"
#include "glider/simulate.h"
#include "lessons/lesson_frames.h"
#include "lessons/lesson_questions.h"
#include "lessons/shared_demonstrations.h"
#include "machine/clock.h"
#include "machine/graph.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/sounder.h"
#include "platform/user.h"
#include "present/disk_text.h"
#include "present/glider_art.h"
#include "present/global_texts.h"
#include "present/mult.h"
#include "present/text_disp.h"
#include "present/title_strap.h"
#include "shell/intro.h"
#include "shell/main_menu.h"
#include "shell/single_level.h"

namespace MouseGuide {

namespace {

using LessonFrames::RunType;
using LessonFrames::TextShowType;
using enum WholeOrPartialGliderArtType;
constexpr auto LetSee = TextShowType::PageLettingUserSeeTextGoOn;
constexpr auto Page = TextShowType::Page;
constexpr auto KeepArt = std::nullopt;

constexpr const char* TextFileName = "main.xtx";
constexpr std::uint32_t CursorLessonPauseMilliseconds = 2000;

// The practice question of the guide.
Mult::MultInfoType MultInfo;

void SetSubtitle(std::uint16_t block) {
  ScreenText.SubtitleString = DiskText::LoadString(block).View();
}

// The cursor shown once the buttons are let go, until either is pressed.
void ClickWithCursor() {
  // The cursor comes on only after the release and goes off at the press, so it is not left on
  // while the next page is drawn.
  while (!User::BothReleased()) {
  }
  User::ActivateCursor(User::CursorRequired);
  while (!User::EitherButtonPressed()) {
  }
  User::DeactivateCursor(User::CursorRequired);
}

// GoBack and Next only: back 10 or on 10.
MeaningType TwoItemStrip(RunType& run) {
  Strip::ItemsActivatedArray[MeaningType::GoBack] = true;
  Strip::ItemsActivatedArray[MeaningType::Next] = true;
  run.UsersStripRequest = Strip::Control(run.Viewport);
  // Every answer but GoBack counts as moving on. From frame 30, GoBack leads to 20 and anything
  // else to 40. The sum is made as an int, so adding -10 works before the cast back to 16 bits.
  run.Frame =
      static_cast<std::uint16_t>(run.Frame + (run.UsersStripRequest == MeaningType::GoBack ? -10 : 10));
  return run.UsersStripRequest;
}

// The pointer, held still beside the first line until the other two have appeared, then free;
// its first movement clears the lines and brings up the continue prompt.
void CursorLesson() {
  DiskText::LoadText(TextIndex.Cursor);
  // A reference to the shared lines and not a copy: PromptAt overwrites them further down, so they
  // may be used only before that call.
  const QuestionArrayType& lines = ScreenText.StringsArray;
  const int rightExtentOfTextLine = Graph::TextWidth(lines[1]) + 125;
  const std::int16_t pointerX = ToCoord(rightExtentOfTextLine + 10);
  constexpr std::int16_t pointerY = 255;
  User::MoveMouse(pointerX, pointerY);
  // Equal lower and upper limits leave the pointer no room to move in either direction.
  User::ConfineMouseHoriz(pointerX, pointerX);
  User::ConfineMouseVert(pointerY, pointerY);
  User::ActivateCursor(User::CursorRequired);
  Graph::SetColor(0);
  Graph::OutTextXY(125, 255, lines[1]);
  // The button that clicked the previous page away must be up before the pause starts; the last
  // wait of this method relies on it too.
  while (!User::BothReleased()) {
  }
  Clock::Delay(CursorLessonPauseMilliseconds);
  Graph::OutTextXY(125, 275, lines[2]);
  Graph::OutTextXY(125, 285, lines[3]);

  // Frees the pointer over the whole screen except for a margin of 10 pixels on each side.
  User::ConfineMouseHoriz(10, ToCoord(InitGraf::MaxX() - 10));
  User::ConfineMouseVert(10, ToCoord(InitGraf::MaxY() - 10));
  // Puts the pointer back on its spot and records that spot as the old position, so the loop below
  // compares with a known place and ends when either coordinate differs.
  User::MoveMouse(pointerX, pointerY);
  User::OldMouseX = pointerX;
  User::OldMouseY = pointerY;
  do {
    User::GetMouseAction(User::MouseButton, User::MouseX, User::MouseY);
  } while (User::MouseX == User::OldMouseX && User::MouseY == User::OldMouseY);

  const ColorType sky = GliderArt::HijackedColors[GliderArt::SkyBattensAndWires];
  Graph::SetColor(sky);
  Graph::SetFillStyle(Graph::SolidFill, sky);
  // The cursor is taken off before the bar is painted, as it may stand over the area being
  // cleared, and comes back after the prompt is written.
  User::DeactivateCursor(User::CursorRequired);
  // Wipes the lines by painting them in the sky's colour. The bar runs from the first line's left
  // end to its right end and from y 255 past the last line, which starts at 285.
  Graph::Bar(125, 255, ToCoord(rightExtentOfTextLine), 295);
  Graph::SetColor(0);
  Intro::PromptAt(120, 300);
  User::ActivateCursor(User::CursorRequired);
  while (!User::EitherButtonPressed()) {
  }
  User::DeactivateCursor(User::CursorRequired);
}

// The pages before the frames, with no way back among them.
void IntroductoryPages(std::uint8_t& visualPage) {
  SetSubtitle(TextIndex.MouseTitle);
  DiskText::LoadText(TextIndex.ControlByMouse);
  ScreenText.TitleString = GlobalTexts.MouseAndProgramGuide.View();
  ScreenText.Tint = TintType::MagentaTint;
  TextDisp::ShowText(visualPage);
  Intro::WaitForClick();

  DiskText::LoadText(TextIndex.Buttons);
  ScreenText.WholeOrPartialGliderArt = Whole;
  TextDisp::ShowTextLettingUserSeeTextGoOn(visualPage);
  Intro::PromptAt(120, 300);
  Intro::WaitForClick();

  DiskText::LoadText(TextIndex.FlatSurface);
  ScreenText.WholeOrPartialGliderArt = Whole;
  TextDisp::ShowTextLettingUserSeeTextGoOn(visualPage);
  // Stands in for the prompt and click of the other pages: it writes the prompt itself once the
  // pointer has moved.
  CursorLesson();

  DiskText::LoadText(TextIndex.MouseAxes);
  ScreenText.WholeOrPartialGliderArt = Whole;
  TextDisp::ShowTextLettingUserSeeTextGoOn(visualPage);
  Intro::PromptAt(120, 300);
  // From here on the pages wait with the cursor showing, since the user has now met it.
  ClickWithCursor();
}

void PracticeOnGraph(RunType& run) {
  // The words are loaded first and written only after the chart is drawn, so they lie on top of
  // it.
  DiskText::LoadText(TextIndex.PracticeOnGraph);
  SharedDemonstrations::DragChart(run.Viewport, GlobalTexts.MouseAndProgramGuide, TintType::MagentaTint,
                                  SharedDemonstrations::CurveType::ProfileAndInducedDrags, run.VisualPage);
  TextDisp::ShowTextXY(80, 60);
  ClickWithCursor();
  // This frame and the next have no strip, so a click can only lead on, here from 10 to 20.
  run.Frame = static_cast<std::uint16_t>(run.Frame + 10);
}

void MouseRough(RunType& run) {
  LessonFrames::ShowPage(run, TextIndex.MouseRough, Partial, Page);
  Intro::PromptAt(120, 300);
  ClickWithCursor();
  run.Frame = static_cast<std::uint16_t>(run.Frame + 10);
}

void UseOfStrip(RunType& run) {
  SetSubtitle(TextIndex.ControlStripTitle);
  LessonFrames::ShowPage(run, TextIndex.UseOfStrip, VeryPartial, Page);
  // Frame 20 sets no subtitle of its own, so going back to it has to restore the one it was first
  // shown with.
  if (TwoItemStrip(run) == MeaningType::GoBack)
    SetSubtitle(TextIndex.MouseTitle);
}

void MenuDriven(RunType& run) {
  SetSubtitle(TextIndex.MenusTitle);
  LessonFrames::ShowPage(run, TextIndex.MenuDriven, Partial, Page);
  // No subtitle to restore on the way back, because frame 30 sets its own.
  TwoItemStrip(run);
}

void QuestionsBody(RunType& run) {
  SetSubtitle(TextIndex.QuestionsTitle);
  LessonFrames::ShowPage(run, TextIndex.QuestionsBody, KeepArt, LetSee);
  // Back leads to frame 50, a plain page that shows whatever subtitle is in force, so the menus
  // title is put back for it.
  if (LessonFrames::Strip(run, 10, 10) == MeaningType::GoBack)
    SetSubtitle(TextIndex.MenusTitle);
  // Clears the choices before frame 70 asks the question. Going back from frame 90 leads straight
  // to 70 and does not pass through here.
  Mult::ZeroChosen(MultInfo.OptionsInfo);
}

// The question box on the sky of a magenta text page.
void PracticeQuestionOnTheSky(RunType& run, Mult::MultInfoType& multInfo) {
  using GliderArt::HijackedColors;
  const ColorType sky = HijackedColors[GliderArt::SkyBattensAndWires];
  // The box is built on the hidden page and shown by the flip; the last line then points output at
  // the page in view, where later drawing belongs.
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(run.VisualPage));
  Graph::SetFillStyle(Graph::SolidFill, sky);
  Graph::Bar(0, 0, ToCoord(run.Viewport.PixelsWide), ToCoord(run.Viewport.PixelsDeep));
  TitleStrap::EmbossedTitleOnStrap(sky, GlobalTexts.MouseAndProgramGuide, 63,
                                   HijackedColors[GliderArt::ControlFrameAndBaseOfStrap]);
  Mult::ShowMult(multInfo);
  GrWindow::ChangeVisualPage(run.VisualPage);
  GliderArt::TintTextScreenBackdrop(TintType::MagentaTint);
  GrWindow::RedirectOutputToPage(run.VisualPage);
}

void PracticeQuestionFeedback(RunType&, int option) {
  // Only the correct option gets CorrectFb; each other number gets the same WrongFb.
  LessonQuestions::FeedbackInTheBox(option == PracticeQuestionCorrectOption ? TextIndex.CorrectFb
                                                                            : TextIndex.WrongFb);
}

// The offsets count from frame 70: back after the feedback is 0 and stays at the question, back
// from the strip leads to 60, and next leads to 90.
constexpr LessonQuestions::QuestionType PracticeQuestion{.Question = TextIndex.PracticeQuestion,
                                                         .Options = TextIndex.PracticeOptions,
                                                         .Show = PracticeQuestionOnTheSky,
                                                         .Feedback = PracticeQuestionFeedback,
                                                         .BackAfterFeedback = 0,
                                                         .BackAfterStrip = 10,
                                                         .Next = 20};

void AskPracticeQuestion(RunType& run) {
  // MultInfo is kept at file level and not in this frame, so that QuestionsBody can clear its
  // choices and the offer can reset it.
  LessonQuestions::Ask(run, MultInfo, PracticeQuestion);
}

void Sims1(RunType& run) {
  SetSubtitle(TextIndex.SimulationsTitle);
  LessonFrames::ShowPage(run, TextIndex.Sims1, ZoomedRightIn, Page);
  // Frame 90 is a plain page too, so the questions title has to be restored before it is shown
  // again.
  if (LessonFrames::Strip(run, 10, 10) == MeaningType::GoBack)
    SetSubtitle(TextIndex.QuestionsTitle);
}

// A flight in roll only, with the sail's buzz.
void Simulation(RunType& run) {
  Sounder::PulsesRequired = false;
  // A switch shared with every other flight, so it is turned on again as soon as this one ends;
  // otherwise later flights would have no pitch.
  GlidModl::PitchAllowed = false;
  Simulate::StandardBehindView(run.Viewport, true, run.VisualPage);
  GlidModl::PitchAllowed = true;
  // The steps are uneven because the frame numbers are: 5 back leads to 115, 10 on leads to 130.
  LessonFrames::Strip(run, 5, 10);
}

using LessonFrames::MenuFrame;
using LessonFrames::OwnFrame;
using LessonFrames::PageFrame;
using LessonFrames::PageFrameWithSubtitle;

// There is no frame 80: the question moves on by 20, and frame 90 goes back by 20.
constexpr std::array Frames{
    OwnFrame(10, PracticeOnGraph),
    OwnFrame(20, MouseRough),
    OwnFrame(30, UseOfStrip),
    OwnFrame(40, MenuDriven),
    PageFrame(50, TextIndex.MenuBox, KeepArt, LetSee, 10, 10),
    OwnFrame(60, QuestionsBody),
    OwnFrame(70, AskPracticeQuestion),
    PageFrame(90, TextIndex.QsAreLearningAid, VeryPartial, Page, 20, 10),
    OwnFrame(100, Sims1),
    PageFrame(110, TextIndex.Sims2, KeepArt, LetSee, 10, 5),
    PageFrame(115, TextIndex.NextForSim, KeepArt, LetSee, 5, 5),
    OwnFrame(120, Simulation),
    PageFrameWithSubtitle(130, TextIndex.TheMainMenuTitle, TextIndex.MainMenuMainSections, VeryPartial, Page,
                          10, 5),
    PageFrame(135, TextIndex.MainMenuMinorSections, KeepArt, LetSee, 5, 5),
    PageFrameWithSubtitle(140, TextIndex.TheMainMenuTitle, TextIndex.Incidentally, VeryPartial, LetSee, 5,
                          10),
    PageFrameWithSubtitle(150, LessonFrames::EmptySubtitle, TextIndex.WorkInOrder, ZoomedRightIn, Page, 10,
                          10),
    PageFrame(160, TextIndex.GoThruMoreThanOnce, VeryPartial, Page, 10, 10),
    PageFrame(170, TextIndex.Lastly, KeepArt, LetSee, 10, 10),
    MenuFrame(180, -10, 10),
};

// When a frame is added or renumbered, the offsets of its neighbours must change with it. For
// example, 110 goes on by 5 to 115, and 115 goes back by 5 to 110.
constexpr LessonFrames::LessonType Guide{.FunctionName = "MousePracticeOffer",
                                         .CaseName = "MousePracticeOffer",
                                         .FirstFrame = 10,
                                         .LastFrame = 180,
                                         .StartFrame = 10,
                                         .Frames = Frames};

// The offer: Menu goes to the main menu, a click anywhere else starts the guide.
MeaningType Offer(const GrWindow::ViewportDetailsType& viewport, std::uint8_t& visualPage) {
  SetSubtitle(TextIndex.WhereToNext);
  DiskText::LoadText(TextIndex.GuideOffer);
  ScreenText.TitleString = GlobalTexts.ProgramTitle.View();
  ScreenText.Tint = TintType::CyanTint;
  ScreenText.WholeOrPartialGliderArt = Whole;
  TextDisp::ShowTextLettingUserSeeTextGoOn(visualPage);
  // Switches the Menu item on for this page; the caller compares the answer with LastMenu to tell
  // it from a click elsewhere.
  Strip::ItemsActivatedArray[MeaningType::LastMenu] = true;
  return Strip::ControlButLetMouseWanderForMousePractice(viewport);
}

}  // namespace

MeaningType MousePracticeOffer(std::uint8_t& visualPage, Common::MainSectionType& mainSectionReturned) {
  SingleLevel::RestoreWorkingMode();
  const LessonFrames::LevelType level = SingleLevel::Level(mainSectionReturned);
  RunType run{.Level = level, .VisualPage = visualPage};
  GrWindow::InitializeViewportInfo(run.Viewport);
  DiskText::OpenText(TextFileName);
  // Resume is the one answer that brings the offer up again, whether it comes from the main menu
  // or from the guide's frames; any other closes the text and goes to the caller.
  do {
    if (Offer(run.Viewport, visualPage) == MeaningType::LastMenu) {
      run.UsersStripRequest = MainMenu::MenuMain(visualPage, mainSectionReturned);
    } else {
      IntroductoryPages(visualPage);
      // The guide can be started more than once in this loop, so the question, the exit flag, the
      // frame and the last request are all reset. The flag matters because a section chosen in the
      // main menu leaves it set.
      MultInfo = {};
      Common::ExitToNewMainSection = false;
      run.Frame = Guide.StartFrame;
      run.UsersStripRequest = MeaningType::None;
      LessonFrames::RunFrames(Guide, run);
    }
  } while (run.UsersStripRequest == MeaningType::Resume);
  DiskText::CloseText();
  return run.UsersStripRequest;
}

}  // namespace MouseGuide
