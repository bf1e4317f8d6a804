// PrinciplesDiagrams: the diagrams that the four principles lessons (basics, lift, drag,
// performance) share: a small hang glider gliding down across the landscape at a given glide ratio,
// optionally through a thermal; the force arrows of lift, weight and drag, upright or tilted with
// the wing, with the horizontal component of lift and the vertical resultant; the two glide-ratio
// vector pictures; and the closing quotation shown once all four lessons are done.
//
// The arrows draw on the current page in the caller's text settings; the tilted ones leave their
// points for the component and resultant arrows drawn after them. The pictures are drawn hidden and
// then shown. The quotation is a small lesson of its own on the principles strip.
#pragma once

#include <cstdint>

#include "lessons/lesson_frames.h"
#include "lessons/sections.h"
#include "platform/screen_types.h"

namespace PrinciplesDiagrams {

// Block numbers of the closing quotation in "principl.xtx".
struct TextIndexType {
  std::uint16_t ALastWord = 1000;  // its first line: the subtitle of the quotation's pages
  std::uint16_t AllPartsDone = 1100;
  std::uint16_t QuillaryQuote1 = 1200;
  std::uint16_t QuillaryQuote2 = 1300;
};
constexpr TextIndexType TextIndex;
constexpr const char* TextFileName = "principl.xtx";

// The short drag arrow behind the wing, pointing aft.
constexpr PointType DragVectorTail{480, 165};
constexpr PointType DragVectorHead{506, 165};

void StartModule();  // the tilted arrows at (0, 0)

// The glide: the glider, drawn at a tenth of its size over the landscape, leaves the top middle of
// the screen and glides left and down at the glide ratio until it has left the screen, placed by
// the time elapsed on the timer (about 7.5 s, or 5.4 s fast). In the thermal, a circle of air
// rising about 21 pixels a second, it rises with the air. The section's side-view offset follows
// the glider and keeps its last place; the flight state is left level. The timer handler is
// installed for the glide only.
void AnimatedGlide(std::uint8_t glideRatio, bool thermalRequired, std::uint8_t& visualPage);
void FastAnimatedGlide(std::uint8_t glideRatio, bool thermalRequired, std::uint8_t& visualPage);

// The force arrows, about the side-view glider's rotation axis.
void LiftVerticalVectorAnnotation();
void LiftAndWeightVerticalVectorsAnnotation();
void DragHorizontalVectorAnnotation();
void DragTiltedVectorAnnotation(double angle);
// Lift and drag tilted a quarter of a radian further than the wing's angle; the weight upright.
void LiftWeightAndDragTiltedVectorsAnnotation(double wingAngle);
// From the arrows last tilted: lift's horizontal component, and drag's below the drag arrow.
void LiftHorizontalComponentAnnotation();
// From the arrows last tilted: the upward resultant of lift and drag, above the weight.
void VerticalResultantAnnotation();

// The glide-ratio picture with its labels, the weight's share along the flight path laid over it;
// or with the aerodynamic total force in place of the vertical resultant.
void GlideRatioVectorDiagramWithGravityBalancingDrag(std::uint8_t& visualPage);
void GlideRatioVectorDiagramWithAerodynamicInsteadOfVertical(std::uint8_t& visualPage);

// The closing quotation: three pages from "principl.xtx" on the principles strip, with the level's
// menu and licence. The text file open before it is open again afterwards, and the subtitle, tint and
// framing are put back. GoBack from the first page and Next from the last end it.
MeaningType QuillaryBrothersQuote(const LessonFrames::LevelType& level, std::uint8_t& visualPage);

// A principles lesson's closing frame: marks the part done; once all four parts are done, shows the
// closing quotation in place of the lesson's closing page and answers true. Back from the quotation
// steps back as the page would; any other way out of it clears the marks and steps on as the page
// would, to the lesson's menu frame.
bool ClosingQuotationOnceAllPartsDone(LessonFrames::RunType& run, Sections::PartNumberType part,
                                      std::uint16_t back, std::uint16_t next);

}  // namespace PrinciplesDiagrams
