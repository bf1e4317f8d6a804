#include "lessons/lesson_texts.h"

#include <array>

#include "present/disk_text.h"
#include "present/text_disp.h"

namespace LessonTexts {

void ShowTextAt(const TextPlaceType& place) {
  if (place.Block == 0)
    return;
  DiskText::LoadText(place.Block);
  ShowLoadedTextAt(place);
}

void ShowLoadedTextAt(const TextPlaceType& place) {
  if (place.Boxed) {
    TextDisp::ShowTextXYWithBox(place.X, place.Y);
  } else {
    TextDisp::ShowTextXY(place.X, place.Y);
  }
}

MeaningType TextsOneAtATime(LessonFrames::RunType& run, std::span<const TextPlaceType> texts,
                            std::uint16_t back, std::uint16_t next) {
  for (std::size_t step = 0; step < texts.size(); ++step) {
    ShowTextAt(texts[step]);
    const bool last = step + 1 == texts.size();
    if (LessonFrames::Strip(run, back, last ? next : 0) != MeaningType::Next || last)
      break;
  }
  return run.UsersStripRequest;
}

MeaningType SecondTextOnNext(LessonFrames::RunType& run, const TextPlaceType& second, std::uint16_t back,
                             std::uint16_t next) {
  if (second.Block == 0)
    return LessonFrames::Strip(run, back, next);
  const std::array texts{NoText, second};
  return TextsOneAtATime(run, texts, back, next);
}

}  // namespace LessonTexts
