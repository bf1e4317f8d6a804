// LessonFrames: the one frame protocol of every lesson and single-level section. A lesson is a
// table of numbered frames with its first and last frame numbers; the protocol runs the frame whose
// number the frame counter holds, again and again, until the counter leaves the lesson's range or
// the level the lesson runs in says that it is over. A frame draws its picture, shows its text and
// waits on the strip; the strip's answer moves the counter by the frame's own back and next steps.
//
// The lowest and highest frames of a lesson show the menu one level up; that menu, the licence
// notice and the end condition belong to the level, which its caller supplies: the principles or
// control section for their lessons, the main menu for the single-level sections.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/gr_window.h"
#include "present/pcx_disp.h"
#include "present/strip.h"
#include "present/text_types.h"

namespace LessonFrames {

// Set when the user picks another part in a section menu: above every lesson's last frame.
constexpr std::uint16_t LeaveFrame = 10000;

// The menu level a lesson runs in.
struct LevelType {
  // The menu one level up, with Resume: the section menu in a lesson, the main menu in a section.
  std::function<MeaningType(std::uint8_t& visualPage)> Menu;
  // The licence notice; it answers Resume.
  std::function<MeaningType(std::uint8_t& visualPage)> Licence;
  // Whether the lesson runs another frame after one that left this request.
  std::function<bool(MeaningType request)> GoesOn;
};

// One run of a lesson: what its frames read and change.
struct RunType {
  const LevelType& Level;
  std::uint8_t& VisualPage;
  GrWindow::ViewportDetailsType Viewport{};  // the full screen
  std::uint16_t Frame = 0;                   // wraps modulo 65536, as frame arithmetic does
  MeaningType UsersStripRequest = MeaningType::None;
};

using FrameFunctionType = void (*)(RunType& run);

enum class FrameKindType : std::uint8_t {
  Own,   // a function of the lesson's own
  Page,  // a text page and the strip
  Menu   // the level's menu
};
enum class TextShowType : std::uint8_t { Page, PageLettingUserSeeTextGoOn };

// A page row may set the subtitle from the first line of a block before the page; this empties it.
constexpr std::uint16_t EmptySubtitle = 0;

struct FrameType {
  std::uint16_t Number = 0;
  FrameKindType Kind = FrameKindType::Own;
  FrameFunctionType Function = nullptr;
  // A page: an optional subtitle, the text block, the backdrop's framing (none: as the page before
  // left it), how the text appears, and the strip's back and next steps.
  std::optional<std::uint16_t> SubtitleBlock{};
  std::uint16_t TextBlock = 0;
  std::optional<WholeOrPartialGliderArtType> Art{};
  TextShowType Show = TextShowType::Page;
  std::uint16_t Back = 0, Next = 0;
  // A menu: the step after Resume and after any other answer.
  std::int16_t OnResume = 0, Otherwise = 0;
};

constexpr FrameType OwnFrame(std::uint16_t number, FrameFunctionType function) {
  return {.Number = number, .Kind = FrameKindType::Own, .Function = function};
}
constexpr FrameType PageFrame(std::uint16_t number, std::uint16_t textBlock,
                              std::optional<WholeOrPartialGliderArtType> art, TextShowType show,
                              std::uint16_t back, std::uint16_t next) {
  return {.Number = number,
          .Kind = FrameKindType::Page,
          .TextBlock = textBlock,
          .Art = art,
          .Show = show,
          .Back = back,
          .Next = next};
}
constexpr FrameType PageFrameWithSubtitle(std::uint16_t number, std::uint16_t subtitleBlock,
                                          std::uint16_t textBlock,
                                          std::optional<WholeOrPartialGliderArtType> art, TextShowType show,
                                          std::uint16_t back, std::uint16_t next) {
  FrameType frame = PageFrame(number, textBlock, art, show, back, next);
  frame.SubtitleBlock = subtitleBlock;
  return frame;
}
constexpr FrameType MenuFrame(std::uint16_t number, std::int16_t onResume, std::int16_t otherwise) {
  return {.Number = number, .Kind = FrameKindType::Menu, .OnResume = onResume, .Otherwise = otherwise};
}

struct LessonType {
  std::string_view FunctionName{};  // the lesson's name in the trace: "frame BasicsPart 30"
  std::string_view CaseName{};      // in the report of a frame it does not have: "Basics CASE frame = 35"
  std::string_view TextFileName{};  // opened for the run and closed after it; empty: the caller's stays
  // The lesson's own picture library, held by a LocalLibraryType for the run; NoLib: none.
  PcxDisp::WhichLibraryType LocalLibrary = PcxDisp::WhichLibraryType::NoLib;
  std::uint16_t FirstFrame = 10, LastFrame = 0, StartFrame = 20;
  FrameFunctionType Start = nullptr;  // titles, tint and the lesson's own start values
  std::span<const FrameType> Frames{};
};

// A lesson's own picture library, copied to the RAM drive when there is room and opened for as long
// as this lives. Close closes it and deletes the copy, reporting a fault as any other; when the
// program ends inside the lesson the destructor does the same on the way out, and a fault there
// leaves the exit code that ended the program.
class LocalLibraryType {
 public:
  explicit LocalLibraryType(PcxDisp::WhichLibraryType library);
  ~LocalLibraryType();
  LocalLibraryType(const LocalLibraryType&) = delete;
  LocalLibraryType& operator=(const LocalLibraryType&) = delete;
  void Close();

 private:
  PcxDisp::WhichLibraryType Library;
};

// A whole lesson: the full-screen viewport, its library and text file, its start and its frames from
// StartFrame. Returns the last request.
MeaningType RunLesson(const LessonType& lesson, const LevelType& level, std::uint8_t& visualPage);
// The frames alone, from run.Frame.
void RunFrames(const LessonType& lesson, RunType& run);

// A text page without its strip: the block loaded from the open text file, the backdrop's framing
// (none: as the page before left it), and the text shown as asked.
void ShowPage(RunType& run, std::uint16_t textBlock, std::optional<WholeOrPartialGliderArtType> art,
              TextShowType show);

// Applies a request, however it was obtained, to the frame counter: GoBack steps back, Licence
// shows the notice and stays, LastMenu opens the level's menu and leaves the lesson unless the
// answer is Resume, anything else steps on. Returns the request, as the notice or menu replaced it.
MeaningType Process(RunType& run, std::uint16_t back, std::uint16_t next, MeaningType request);
// The strip of an ordinary frame (GoBack, LastMenu, Licence, Next), then Process. The answer is
// also the run's request.
MeaningType Strip(RunType& run, std::uint16_t back, std::uint16_t next);
// For a frame whose animation is not to run again at once: when the run's request is Resume (the
// licence notice or the menu left), the counter steps back by back, to the frame before it.
void ResumeBefore(RunType& run, std::uint16_t back);

}  // namespace LessonFrames
