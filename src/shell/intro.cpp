/*
 * Builds the opening's pages in the shared ScreenText: a block is loaded into its lines, the
 * subtitle, title and tint are set, and the page is drawn and clicked away. The legal words are
 * compared with deciphered copies held in the program before they are drawn, and a difference
 * aborts. The continue prompt is read once, during the first legal page, and kept in a module
 * variable, so PromptAt has words to write only after Opening has got that far.
 */
#include "shell/intro.h"

#include <span>
#include <string>
#include <string_view>

#include "lessons/shared_demonstrations.h"
#include "machine/clock.h"
#include "machine/graph.h"
#include "machine/trace.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/user.h"
#include "present/disk_text.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/text_cipher.h"
#include "present/text_disp.h"
#include "shell/notice_reference.h"

namespace Intro {

namespace {

using PcxDisp::ImageIdentifierType;

constexpr std::uint32_t PleaseWaitMilliseconds = 500;

// The continue prompt, from the opening on.
std::array<TextStringType, 2> PressToContinue{};

// The block goes through ScreenText like any other and replaces the lines there, so this must wait
// until the current page has been drawn.
void LoadAndStorePressToContinue() {
  DiskText::LoadText(TextIndex.PressToContinue);
  PressToContinue = {ScreenText.StringsArray[1], ScreenText.StringsArray[2]};
}

void RecallPressToContinue() {
  ScreenText.StringsArray[1] = PressToContinue[0];
  ScreenText.StringsArray[2] = PressToContinue[1];
}

std::string Deciphered(std::string_view enciphered) {
  return TextCipher::EncryptOrDecryptLine(enciphered, true);
}

[[noreturn]] void Tampered(std::string_view what) {
  InitGraf::Abort("Text files have been tampered with " + std::string(what) + ".  Please consult QRV.");
}

void CheckSubtitle() {
  if (ScreenText.SubtitleString != Deciphered(NoticeReference::EncipheredLegalTitle))
    Tampered("(subtitle)");
}

// The words, then the block's number in brackets. Appended, not prefixed: g++ 12 at -O2 warns
// wrongly about a literal put before a temporary string.
std::string BlockInFaultWords(std::string_view before, std::uint16_t block) {
  std::string words(before);
  words += '(';
  words += InitGraf::IntegerToString(block);
  words += ')';
  return words;
}

// Every line of the page against the program's copy, whose line 6 is empty; the first line that
// differs ends the program.
void CheckLines(std::span<const std::string_view> reference, std::string_view faultWords) {
  for (std::size_t i = 0; i < reference.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (GlobalTexts.OnlineLicence[line] != Deciphered(reference[i]))
      Tampered(faultWords);
  }
}

void WelcomePictures(std::uint8_t& visualPage) {
  // Worked out anew at each call, because the hidden page is a different one after every flip.
  const auto hidden = [&visualPage] { return GrWindow::ReverseOfPage(visualPage); };
  PcxDisp::DisplayPcxFile(ImageIdentifierType::TreeScaH, hidden());
  PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(ImageIdentifierType::HWelcom1, hidden(), 0,
                                                                0);
  GrWindow::ChangeVisualPage(visualPage);
  SharedDemonstrations::HijackColorsForTreescape();
  // Both passes draw the same pictures, but only the first flips. The second copy stays on the
  // hidden page, where Opening adds the welcome box before showing it.
  for (int page = 0; page < 2; ++page) {
    PcxDisp::DisplayPcxFileWithoutResettingGraphics(ImageIdentifierType::TreeScaH, 0, hidden());
    PcxDisp::DisplayPcxFileAtXYWithoutResettingGraphicsNoBackdrop(ImageIdentifierType::HWelcom2, hidden(), 0,
                                                                  0);
    if (page == 0)
      GrWindow::ChangeVisualPage(visualPage);
  }
}

// What the strip's Licence item shows later.
void CopyLinesIntoLicence() {
  GlobalTexts.OnlineLicence = ScreenText.StringsArray;
}

}  // namespace

void StartModule() {
  PressToContinue = {};
}

void SayPleaseWait(TintType tint, WholeOrPartialGliderArtType wholeOrPartialGliderArt,
                   std::uint8_t& visualPage) {
  ScreenText.SubtitleString = GlobalTexts.PleaseWait.View();
  TextDisp::ZeroText();
  ScreenText.StringsArray[1] = std::string(28, ' ');
  ScreenText.TitleString = GlobalTexts.ProgramTitle.View();
  ScreenText.Tint = tint;
  ScreenText.WholeOrPartialGliderArt = wholeOrPartialGliderArt;
  TextDisp::ShowText(visualPage);
  Trace::Event({"screen", "PleaseWait"});
  Clock::Delay(PleaseWaitMilliseconds);
}

void Opening(std::uint8_t& visualPage) {
  WelcomePictures(visualPage);

  TextDisp::ZeroText();
  DiskText::LoadText(TextIndex.Welcome);
  TextDisp::ShowTextCenteredHorizontallyWithBox(280);
  GrWindow::ChangeVisualPage(visualPage);
  WaitForClick();

  ScreenText.SubtitleString = DiskText::LoadString(TextIndex.LegalTitle).View();
  // One check serves both legal pages, since the subtitle is not changed between them.
  CheckSubtitle();

  DiskText::LoadText(TextIndex.LegalBody);
  // CheckLines reads OnlineLicence and not ScreenText, so the copy has to come first.
  CopyLinesIntoLicence();
  CheckLines(NoticeReference::EncipheredLegalBody, BlockInFaultWords(" ", TextIndex.LegalBody));
  ScreenText.TitleString = GlobalTexts.ProgramTitle.View();
  ScreenText.Tint = TintType::CyanTint;
  ScreenText.WholeOrPartialGliderArt = WholeOrPartialGliderArtType::Whole;
  TextDisp::ShowTextLettingUserSeeTextGoOn(visualPage);
  // The prompt is loaded after the page is drawn, as it takes the place of the page's own lines.
  LoadAndStorePressToContinue();
  const auto maxX = static_cast<std::int16_t>(InitGraf::MaxX());
  const auto maxY = static_cast<std::int16_t>(InitGraf::MaxY());
  // On a screen with MaxX 639 and MaxY 479 the first line stands at x 106, y 399 + 10 = 409, and
  // the second 23 pixels lower, at 432.
  const auto promptY = static_cast<std::int16_t>(maxY * 5 / 6 + 10);
  Graph::OutTextXY(static_cast<std::int16_t>(maxX / 6), promptY, ScreenText.StringsArray[1]);
  Graph::OutTextXY(static_cast<std::int16_t>(maxX / 6), static_cast<std::int16_t>(maxY / 20 + promptY),
                   ScreenText.StringsArray[2]);
  TextDisp::ZeroText();
  WaitForClick();

  DiskText::LoadText(TextIndex.Legal2);
  // Replaces the first legal page, so it is the second one that OnlineLicence keeps for the rest
  // of the run.
  CopyLinesIntoLicence();
  CheckLines(NoticeReference::EncipheredLegal2, BlockInFaultWords("", TextIndex.Legal2));
  TextDisp::ShowTextLettingUserSeeTextGoOn(visualPage);
  PromptAt(120, 310);
  WaitForClick();

  ScreenText.SubtitleString = DiskText::LoadString(TextIndex.ImportantTitle).View();
  DiskText::LoadText(TextIndex.ImportantBody);
  TextDisp::ShowTextLettingUserSeeTextGoOn(visualPage);
  PromptAt(120, 300);
  WaitForClick();
}

void PromptAt(std::int16_t x, std::int16_t y) {
  RecallPressToContinue();
  Graph::OutTextXY(x, y, ScreenText.StringsArray[1]);
  Graph::OutTextXY(x, static_cast<std::int16_t>(y + 15), ScreenText.StringsArray[2]);
  // Empties the lines again so that the prompt's words are not left behind for whatever is drawn
  // next.
  TextDisp::ZeroText();
}

void WaitForClick() {
  // Without this wait, a button still held from the previous page would click the new page away at
  // once.
  while (!User::BothReleased()) {
  }
  while (!User::EitherButtonPressed()) {
  }
}

}  // namespace Intro
