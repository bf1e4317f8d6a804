#include "lessons/demonstrations.h"

#include <string>

#include "machine/clock.h"
#include "platform/graphics.h"
#include "platform/init_graf.h"
#include "platform/maths.h"
#include "platform/user.h"
#include "present/text_disp.h"
#include "present/title_strap.h"

namespace Demonstrations {

namespace {

constexpr ColorType StrapTopEdgeColor = 63;
constexpr ColorType StrapBottomEdgeColor = 3;
constexpr double LargestPitchAngle = Maths::Pi / 9;        // 20 degrees
constexpr double LargestRollOrYawAngle = Maths::EighthPi;  // 22.5 degrees

// Where the result text goes: below the band, right of the left margin.
constexpr std::int16_t FootLeft = 30;
constexpr std::int16_t FootTop = 272;

void DrawOnHiddenPage(std::uint8_t visualPage) {
  GrWindow::RedirectOutputToPage(GrWindow::ReverseOfPage(visualPage));
}

}  // namespace

CombinedTitleType CombinedTitle(std::string_view title, std::string_view subtitle) {
  return std::string(title) + " - " + std::string(subtitle);
}

void Strap(std::string_view title) {
  TitleStrap::EmbossedTitleOnStrap(BackgroundColor, title, StrapTopEdgeColor, StrapBottomEdgeColor);
}

void OnBothPages(std::uint8_t& visualPage, const std::function<void()>& drawScreen,
                 const std::function<void()>& afterFlip) {
  for (int page = 0; page < 2; ++page) {
    DrawOnHiddenPage(visualPage);
    drawScreen();
    GrWindow::ChangeVisualPage(visualPage);
    if (afterFlip)
      afterFlip();
  }
}

void UntilPressed(std::uint8_t& visualPage, const std::function<void()>& drawPicture) {
  // The press that brought the user here must not end the demonstration at once.
  while (!User::BothReleased()) {
  }
  // One picture a display refresh, from the mouse as it is then: drawing more often than the display
  // can show only keeps a core busy.
  do {
    User::GetMouseAction(User::MouseButton, User::MouseX, User::MouseY);
    DrawOnHiddenPage(visualPage);
    drawPicture();
    GrWindow::ChangeVisualPage(visualPage);
    Clock::AwaitDisplayRefresh();
  } while (!User::SingleButton(User::MouseButton));
}

void Demonstrate(const GrWindow::ViewportDetailsType& viewport, std::uint8_t& visualPage,
                 ColorType background, const std::function<void()>& drawFigure, std::int16_t bandBottom) {
  UntilPressed(visualPage, [&] {
    Graphics::FilledRectangle(0, TitleStrap::BottomOfTitle(), ToCoord(viewport.PixelsWide), bandBottom,
                              background);
    drawFigure();
  });
}

double PitchAngle(std::int16_t mouseY) {
  const int middle = InitGraf::MaxY() / 2;
  return (mouseY - middle) * LargestPitchAngle / middle;
}

double RollOrYawAngle(std::int16_t mouseX) {
  const int middle = InitGraf::MaxX() / 2;
  return LargestRollOrYawAngle * (middle - mouseX) / middle;
}

void MouseToMiddleRow() {
  User::MoveMouse(User::MouseX, ToCoord(InitGraf::MaxY() / 2));
}

void MouseToMiddleColumn() {
  User::MoveMouse(ToCoord(InitGraf::MaxX() / 2), User::MouseY);
}

PointType ProfileOffset(const GrWindow::ViewportDetailsType& viewport) {
  return {ToCoord(viewport.PixelsWide / 8), ToCoord(-(viewport.PixelsDeep / 8))};
}

void ShowLinesXY(const QuestionArrayType& lines, std::int16_t x, std::int16_t y) {
  ScreenText.StringsArray = lines;
  TextDisp::ShowTextXY(x, y);
}

void ClearFootForResult(const GrWindow::ViewportDetailsType& viewport, ColorType background) {
  Graphics::FilledRectangle(FootLeft, FootTop, ToCoord(viewport.PixelsWide), ToCoord(viewport.PixelsDeep),
                            background);
}

}  // namespace Demonstrations
