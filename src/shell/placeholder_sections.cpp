#include "shell/placeholder_sections.h"

#include <array>
#include <string_view>

#include "machine/graph.h"
#include "machine/trace.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/user.h"

namespace PlaceholderSections {

namespace {

constexpr std::array<std::string_view, 7> SectionNames = {
    "PartsSection",   "SpeedSection",  "Principles",        "ControlSection",
    "ReadingSection", "AboutSection",  "MousePracticeOffer"};

void WaitForClick() {
  while (!User::BothReleased()) {
  }
  User::ActivateCursor(User::CursorRequired);
  while (!User::EitherButtonPressed()) {
  }
  User::DeactivateCursor(User::CursorRequired);
}

}  // namespace

MeaningType ShowAndQuit(std::uint8_t& visualPage, Common::MainSectionType section) {
  const std::string_view name = SectionNames[static_cast<std::size_t>(section)];
  Trace::Event({"frame", name, "0"});
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
  Graph::SetFillStyle(Graph::SolidFill, 1);
  Graph::Bar(0, 0, static_cast<std::int16_t>(InitGraf::MaxX()), static_cast<std::int16_t>(InitGraf::MaxY()));
  Graph::SetColor(63);
  Graph::SetTextJustify(Graph::CenterText, Graph::CenterText);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  const auto middleX = static_cast<std::int16_t>(InitGraf::MaxX() / 2);
  const auto middleY = static_cast<std::int16_t>(InitGraf::MaxY() / 2);
  Graph::OutTextXY(middleX, middleY, name);
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 1);
  Graph::OutTextXY(middleX, static_cast<std::int16_t>(middleY + 30), "Click to end.");
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  GrWindow::ChangeVisualPage(visualPage);
  WaitForClick();
  return MeaningType::Quit;
}

}  // namespace PlaceholderSections
