// Intro: what the user meets first: the please-wait page that covers the copies to the RAM drive,
// and the opening: the welcome pictures and box, the legal pages (checked against the program's own
// copy on the way) and the important notice, each clicked away. It also keeps the continue prompt
// that the opening and the mouse guide write under their pages.
#pragma once

#include <cstdint>

#include "platform/vga_color.h"
#include "present/text_types.h"

namespace Intro {

// Block numbers of the opening in "main.xtx".
struct TextIndexType {
  std::uint16_t Welcome = 330;
  std::uint16_t LegalTitle = 400;
  std::uint16_t LegalBody = 415;
  std::uint16_t PressToContinue = 420;
  std::uint16_t Legal2 = 428;
  std::uint16_t ImportantTitle = 430;
  std::uint16_t ImportantBody = 440;
};
constexpr TextIndexType TextIndex;

void StartModule();  // no continue prompt yet

void SayPleaseWait(TintType tint, WholeOrPartialGliderArtType wholeOrPartialGliderArt,
                   std::uint8_t& visualPage);

// The opening, with "main.xtx" open; returns once the important notice has been clicked away.
// A notice that differs from the program's copy ends the program before it is shown.
void Opening(std::uint8_t& visualPage);

// The continue prompt's two lines at (x, y) and 15 pixels below, in the text settings in force.
void PromptAt(std::int16_t x, std::int16_t y);

// Waits until both buttons are released, then until either is pressed.
void WaitForClick();

}  // namespace Intro
