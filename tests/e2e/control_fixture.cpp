#include "control_fixture.h"

#include <algorithm>

#include "lessons/axes_unit.h"
#include "machine/graph.h"
#include "platform/init_graf.h"
#include "present/text_disp.h"
#include "present/text_types.h"
#include "shell/ctrl_unit.h"

namespace ControlFixture {

namespace {

const LessonFixture::SectionType Control{CtrlUnit::LoadLocalGlobalTexts, CtrlUnit::Level,
                                         Common::MainSectionType::ControlSection};

}  // namespace

Result Play(const std::string& script, const std::function<void(std::uint8_t& visualPage)>& body) {
  return LessonFixture::Play(Control, script, body);
}

FramesRun RunFrames(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage,
                    std::uint16_t firstFrame, const std::function<bool(MeaningType request)>& goesOn) {
  return LessonFixture::RunFrames(Control, lesson, visualPage, firstFrame, goesOn);
}

FramesRun RunFrames(std::uint8_t& visualPage, std::uint16_t firstFrame,
                    const std::function<bool(MeaningType request)>& goesOn) {
  return RunFrames(AxesUnit::BasicControlPart, visualPage, firstFrame, goesOn);
}

FramesRun RunFrame(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage, std::uint16_t frame) {
  return RunFrames(lesson, visualPage, frame, [](MeaningType) { return false; });
}

FramesRun RunFrame(std::uint8_t& visualPage, std::uint16_t frame) {
  return RunFrame(AxesUnit::BasicControlPart, visualPage, frame);
}

ClosingRun RunClosingFrame(const LessonFrames::LessonType& lesson, Sections::PartNumberType part,
                           std::uint16_t frame, bool othersDone) {
  ClosingRun closing;
  std::vector<std::uint8_t> shown, allPartsPage;
  closing.Played = Play("strip Next\n", [&](std::uint8_t& visualPage) {
    for (int other = 1; other <= Sections::PartsInSection; ++other)
      Sections::Control.PartsDone[other] = other != part && othersDone;
    RunFrame(lesson, visualPage, frame);
    closing.Marks = Sections::Control.PartsDone;
    shown = Page(visualPage);
    ScreenText.StringsArray = Sections::Control.CommonTexts.AllPartsCompleted;
    TextDisp::ShowText(visualPage);
    allPartsPage = Page(visualPage);
  });
  constexpr std::size_t AboveTheStrip = 330 * 640;
  closing.AllPartsPage = shown.size() >= AboveTheStrip && allPartsPage.size() >= AboveTheStrip &&
                         std::equal(shown.begin(), shown.begin() + AboveTheStrip, allPartsPage.begin());
  return closing;
}

std::vector<std::uint8_t> Page(std::uint8_t page) {
  const auto pixels = Graph::PagePixels(page);
  return {pixels.begin(), pixels.end()};
}

std::uint8_t Pixel(std::uint8_t page, int x, int y) {
  return Graph::PagePixels(page)[static_cast<std::size_t>(y * (InitGraf::MaxX() + 1) + x)];
}

}  // namespace ControlFixture
