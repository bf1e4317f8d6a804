#include "principles_fixture.h"

#include "lessons/basc_unit.h"

namespace PrinciplesFixture {

using LessonFixture::PrinciplesSection;

Result Play(const std::string& script, const std::function<void(std::uint8_t& visualPage)>& body) {
  return LessonFixture::Play(PrinciplesSection, script, body);
}

FramesRun RunFrames(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage,
                    std::uint16_t firstFrame, const std::function<bool(MeaningType request)>& goesOn) {
  return LessonFixture::RunFrames(PrinciplesSection, lesson, visualPage, firstFrame, goesOn);
}

FramesRun RunFrames(std::uint8_t& visualPage, std::uint16_t firstFrame,
                    const std::function<bool(MeaningType request)>& goesOn) {
  return RunFrames(BascUnit::BasicsPart, visualPage, firstFrame, goesOn);
}

FramesRun RunFrame(const LessonFrames::LessonType& lesson, std::uint8_t& visualPage, std::uint16_t frame) {
  return RunFrames(lesson, visualPage, frame, [](MeaningType) { return false; });
}

FramesRun RunFrame(std::uint8_t& visualPage, std::uint16_t frame) {
  return RunFrame(BascUnit::BasicsPart, visualPage, frame);
}

}  // namespace PrinciplesFixture
