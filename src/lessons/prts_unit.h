// PrtsUnit: the section on the parts of the glider. The plan view drawn by the program with the
// span, the chord, the edges, the tips, the root and the nose; the hang glider beside an aeroplane;
// the parts of a rigged glider before flight, named one by one on two pictures; the prone and the
// supine harness; and the parts of a paraglider. Labels stand in boxes or beside the picture, with
// white arrows that cast a black shadow. Entered from the main menu, which stands at both ends of
// its frames.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/lesson_frames.h"
#include "platform/screen_types.h"

namespace PrtsUnit {

// Block numbers in "parts.xtx".
struct TextIndexType {
  std::uint16_t Span = 100;
  std::uint16_t ChordAnnotation = 250;
  std::uint16_t LE = 300;
  std::uint16_t TE = 350;
  std::uint16_t PortTip = 400;
  std::uint16_t StbdTip = 500;
  std::uint16_t Root = 600;
  std::uint16_t Nose = 650;
  std::uint16_t ComparedWithAirplane = 700;
  std::uint16_t MostWeightIsPilot = 710;
  std::uint16_t SoLowerWingLoading = 715;
  std::uint16_t KeelTube = 720;
  std::uint16_t Sail = 740;
  std::uint16_t BattensInPockets = 760;
  std::uint16_t TipStick = 780;
  std::uint16_t SideWire = 790;
  std::uint16_t CF = 800;
  std::uint16_t TopRigging = 820;
  std::uint16_t Kingpost = 840;
  std::uint16_t ProneHarness = 880;
  std::uint16_t DoubleSurface = 900;
  std::uint16_t LeechLines = 1000;
  std::uint16_t ChuteContainer = 1100;
  std::uint16_t MainRiser = 1200;
  std::uint16_t SunBirdHarness = 1300;
  std::uint16_t NoteTheHeadRest = 1310;
  std::uint16_t Paraglider = 1320;
  std::uint16_t Lines = 1330;
  std::uint16_t Harness = 1340;
  std::uint16_t Riser = 1350;
  std::uint16_t Canopy = 1360;
  std::uint16_t Toggles = 1400;
  std::uint16_t Last = 1500;
};
constexpr TextIndexType TextIndex;
constexpr const char* TextFileName = "parts.xtx";

// A white arrow with its black shadow, from its tail at the label to its head on the part.
struct PointerType {
  PointType Tail, Head;
};

// A label on a picture: a text block with its top-left corner at a point, plain or on a raised box,
// and the arrows from it to the part it names.
struct LabelType {
  std::uint16_t Block = 0;
  PointType At{};
  bool Boxed = false;
  bool WholeBlock = false;   // all the block's lines; otherwise its first line alone
  bool ArrowsFirst = false;  // the arrows drawn before the text, which may then cover their tails
  std::array<PointerType, 2> Arrows{};
  int NumberOfArrows = 0;

  std::span<const PointerType> Pointers() const {
    return std::span<const PointerType>(Arrows).first(static_cast<std::size_t>(NumberOfArrows));
  }
};

// Every label of the section's pictures, each with the picture it stands on, for checking that
// each one fits its place.
enum class LabelledPictureType : std::uint8_t { PreFlite, PreFlit2, IntoW500, SupHrnss, Paraglid };
struct PlacedLabelType {
  LabelledPictureType Picture;
  LabelType Label;
};
std::span<const PlacedLabelType> AllLabels();

// From its first content frame (20) to the main menu at either end (10 and 200).
extern const LessonFrames::LessonType PartsSection;

}  // namespace PrtsUnit
