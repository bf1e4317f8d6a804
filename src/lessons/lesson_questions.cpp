#include "lessons/lesson_questions.h"

#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/strip.h"
#include "present/text_disp.h"

namespace LessonQuestions {

void Ask(LessonFrames::RunType& run, Mult::MultInfoType& multInfo, const QuestionType& question) {
  Mult::DefaultColors(multInfo.OptionsInfo);
  Mult::ZeroQuestion(multInfo.QuestionArray);
  Mult::LoadQuestion(question.Question, multInfo);
  DiskText::LoadText(question.Options);
  Mult::SetPromptLine(GlobalTexts.SelectOneOfTheAbove);
  question.Show(run, multInfo);

  PcxDisp::SaveGraphArea(0, ToCoord(Strip::StripInfo.CommonInfo.TopY), ToCoord(run.Viewport.PixelsWide),
                         ToCoord(run.Viewport.PixelsDeep));
  for (MeaningType item :
       {MeaningType::GoBack, MeaningType::Next, MeaningType::LastMenu, MeaningType::Licence})
    Strip::ItemsActivatedArray[item] = true;
  const MeaningType request = Mult::MultControl(run.Viewport, multInfo.OptionsInfo, multInfo.OptionItem,
                                                multInfo.NumberOfOptionsDisplay);
  PcxDisp::RestoreLastSavedGraphArea();
  TextDisp::ZeroText();

  if (request == MeaningType::None) {
    question.Feedback(run, multInfo.OptionItem);
    if (LessonFrames::Strip(run, question.BackAfterFeedback, question.Next) != MeaningType::GoBack)
      Mult::ZeroChosen(multInfo.OptionsInfo);
  } else {
    run.UsersStripRequest = LessonFrames::Process(run, question.BackAfterStrip, question.Next, request);
    Mult::ZeroChosen(multInfo.OptionsInfo);
  }
}

void FeedbackInTheBox(std::uint16_t block) {
  Mult::ClearPrompt();
  DiskText::LoadText(block);
  Mult::ShowFeedback();
}

}  // namespace LessonQuestions
