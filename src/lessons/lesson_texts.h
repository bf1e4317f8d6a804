// LessonTexts: the texts of a lesson's own frames: a block written at a point of the picture on
// show, plain or on a raised box, a frame's texts added to its picture one at a time, and the frame
// that is a picture and its texts.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/lesson_frames.h"

namespace LessonTexts {

// A text block at a point of the picture on show, plain or on a raised box.
struct TextPlaceType {
  std::uint16_t Block = 0;  // 0: no text, or one the picture shows already
  std::int16_t X = 0, Y = 0;
  bool Boxed = false;
};
constexpr TextPlaceType NoText{};
constexpr TextPlaceType At(std::uint16_t block, std::int16_t x, std::int16_t y) {
  return {.Block = block, .X = x, .Y = y};
}
constexpr TextPlaceType BoxedAt(std::uint16_t block, std::int16_t x, std::int16_t y) {
  return {.Block = block, .X = x, .Y = y, .Boxed = true};
}

// Loads the block from the open text file and writes it at its place.
void ShowTextAt(const TextPlaceType& place);
// Writes the screen text, loaded from the place's block before the picture was drawn, at the place.
void ShowLoadedTextAt(const TextPlaceType& place);

// The texts one at a time on the picture on show, each with the strip: Next adds the next text to
// the same picture, and the last strip steps on by next; any other answer, at any step, is acted on
// at once with the back step. Returns the last answer.
MeaningType TextsOneAtATime(LessonFrames::RunType& run, std::span<const TextPlaceType> texts,
                            std::uint16_t back, std::uint16_t next);
// The strip under the text on show; when there is a second text (its block not 0), the two one at a
// time as above.
MeaningType SecondTextOnNext(LessonFrames::RunType& run, const TextPlaceType& second, std::uint16_t back,
                             std::uint16_t next);

// A frame of a picture and its texts: the picture drawn and shown, then the texts one at a time.
template <LessonFrames::FrameFunctionType Picture, std::uint16_t Back, std::uint16_t Next,
          TextPlaceType... Texts>
void Steps(LessonFrames::RunType& run) {
  static_assert(sizeof...(Texts) > 0, "a strip waits under the last text");
  Picture(run);
  constexpr std::array<TextPlaceType, sizeof...(Texts)> texts{Texts...};
  TextsOneAtATime(run, texts, Back, Next);
}

}  // namespace LessonTexts
