// LessonQuestions: the one way a frame asks a multiple-choice question. The question and its
// options are read from the open text file into the asker's own question record and shown over the
// frame's background; the user answers with an option, or with the strip (back, next, the menu one
// level up, the licence), which stays active under the question. What lies under the strip is kept
// while the question is on screen and put back after the answer.
#pragma once

#include <cstdint>

#include "lessons/lesson_frames.h"
#include "present/mult.h"

namespace LessonQuestions {

struct QuestionType {
  std::uint16_t Question = 0, Options = 0;  // blocks of the open text file
  // Draws the background and the question box on the hidden page and shows them; drawing then goes
  // on on the page shown.
  void (*Show)(LessonFrames::RunType& run, Mult::MultInfoType& multInfo) = nullptr;
  // Shows what the chosen option earns.
  void (*Feedback)(LessonFrames::RunType& run, int option) = nullptr;
  // After the feedback the strip waits with BackAfterFeedback, and going back then keeps the options
  // marked. A strip item pressed during the question is acted on with BackAfterStrip, and the marks
  // go. Both go on by Next.
  std::uint16_t BackAfterFeedback = 0, BackAfterStrip = 0, Next = 0;
};

void Ask(LessonFrames::RunType& run, Mult::MultInfoType& multInfo, const QuestionType& question);

// Feedback in the question's box: the prompt cleared, and the block's lines shown in its place.
void FeedbackInTheBox(std::uint16_t block);

}  // namespace LessonQuestions
