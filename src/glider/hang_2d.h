// Hang2D: the hang glider drawn flat, in profile (airframe, wing, pilot) and from above (sail,
// battens, leading-edge pockets, king post), for the lessons' diagrams and the pitch, weight-shift
// and yaw demonstrations. Each figure is a fixed table of points in screen pixels, drawn to match the
// side-view photograph; a call copies the table, turns it about a fixed axis, scales it about the
// same axis, shifts it by a screen offset and draws it in the current viewport and page.
//
// A positive AngleToRotate turns the figure anticlockwise on the screen: nose down in profile, nose
// left from above. An ExpansionRatio of 1.0 is the size of the tables.
#pragma once

#include <span>

#include "glider/indexed_arrays.h"
#include "platform/screen_types.h"

namespace Hang2D {

// The axis of every profile view; force arrows of the lessons turn about it too.
constexpr PointType SideViewRotationAxis = {260, 165};
constexpr PointType TopViewRotationAxis = {320, 150};

constexpr int AirframeSideViewPoints = 8;
constexpr int WingSideViewPoints = 14;
constexpr int HelmetPoints = 9;
constexpr int FacePoints = 9;
constexpr int HarnessPoints = 10;
constexpr int StripesPoints = 4;
constexpr int ArmAttachmentPoints = 2;
constexpr int Battens = 8;
constexpr int TopViewLEPocketPoints = 6;
constexpr int TopViewMainSailPoints = 13;

using AirframeSideViewPointsType = OneBasedArray<PointType, AirframeSideViewPoints>;
using WingSideViewPointsType = OneBasedArray<PointType, WingSideViewPoints>;
using HelmetPointsType = OneBasedArray<PointType, HelmetPoints>;
using FacePointsType = OneBasedArray<PointType, FacePoints>;
using HarnessPointsType = OneBasedArray<PointType, HarnessPoints>;
using StripesPointsType = OneBasedArray<PointType, StripesPoints>;
using ArmAttachmentPointsType = OneBasedArray<PointType, ArmAttachmentPoints>;
using BattenType = EnumArray<ForeAftType, PointType, 2>;
using BattensPointsType = EnumArray<SideType, OneBasedArray<BattenType, Battens>, 2>;
using TopViewLEPocketPointsType = OneBasedArray<PointType, TopViewLEPocketPoints>;
using TopViewMainSailPointsType = OneBasedArray<PointType, TopViewMainSailPoints>;

struct PilotSideViewPointsType {
  HelmetPointsType Helmet;
  FacePointsType Face;        // the ninth point is the eye
  HarnessPointsType Harness;  // the third is where the main riser meets the harness
  StripesPointsType Stripes;
  ArmAttachmentPointsType ArmAttachment;  // the shoulder
  PointType HangPoint;
};

// clang-format off
// 1 hang point on the keel, 2 nose, 3 king-post top, 4 rear wire point, 5 keel end, 6 control bar,
// 7 and 8 the pilot's hands.
constexpr AirframeSideViewPointsType AirframeSideViewBasePoints = {{{
    {241, 183}, {114, 166}, {262, 106}, {367, 200}, {435, 209}, {200, 273}, {202, 276}, {196, 271}}}};

constexpr WingSideViewPointsType WingSideViewBasePoints = {{{
    {107, 172}, {107, 164}, {113, 155}, {124, 148}, {143, 143}, {430, 143}, {454, 151},
    {454, 165}, {395, 189}, {246, 189}, {191, 185}, {395, 185}, {401, 179}, {413, 174}}}};

constexpr PilotSideViewPointsType PilotSideViewBasePoints = {
    // Helmet
    {{{{179, 239}, {180, 232}, {187, 228}, {198, 228}, {206, 232}, {207, 239}, {201, 246}, {196, 246},
       {192, 241}}}},
    // Face
    {{{{183, 242}, {181, 245}, {183, 246}, {185, 250}, {193, 250}, {196, 246}, {192, 241}, {184, 240},
       {185, 242}}}},
    // Harness
    {{{{193, 250}, {208, 239}, {257, 231}, {356, 238}, {367, 249}, {367, 255}, {360, 259}, {279, 262},
       {275, 265}, {243, 265}}}},
    // Stripes
    {{{{240, 249}, {354, 249}, {240, 251}, {354, 251}}}},
    // ArmAttachment
    {{{{211, 251}, {227, 258}}}},
    // HangPoint
    {257, 185}};

// Batten 1 at the tip to batten 8 at the root, fore point then aft point.
struct BattenRowType {
  PointType PortFore, PortAft, StarboardFore, StarboardAft;
};
constexpr OneBasedArray<BattenRowType, Battens> BattenRows = {{{
    // Port fore, Port aft,        Starboard fore, Starboard aft
    {{ 55, 187}, { 40, 202},       {584, 187},     {599, 202}},
    {{ 69, 183}, { 62, 213},       {570, 183},     {577, 213}},
    {{ 99, 174}, { 99, 213},       {540, 174},     {540, 213}},
    {{135, 163}, {135, 209},       {504, 163},     {504, 209}},
    {{180, 150}, {180, 204},       {459, 150},     {459, 204}},
    {{225, 136}, {225, 198},       {414, 136},     {414, 198}},
    {{270, 123}, {270, 193},       {369, 123},     {369, 193}},
    {{315, 109}, {315, 191},       {324, 109},     {324, 191}},
}}};
// clang-format on

constexpr BattensPointsType ArrangeBattens() {
  BattensPointsType battens;
  for (int batten = 1; batten <= Battens; ++batten) {
    const BattenRowType& row = BattenRows[batten];
    battens[SideType::Port][batten][ForeAftType::Fore] = row.PortFore;
    battens[SideType::Port][batten][ForeAftType::Aft] = row.PortAft;
    battens[SideType::Starboard][batten][ForeAftType::Fore] = row.StarboardFore;
    battens[SideType::Starboard][batten][ForeAftType::Aft] = row.StarboardAft;
  }
  return battens;
}
constexpr BattensPointsType TopViewBattensBasePoints = ArrangeBattens();

constexpr TopViewLEPocketPointsType TopViewLEPocketBasePoints = {
    {{{320, 85}, {599, 183}, {599, 191}, {320, 108}, {40, 191}, {40, 183}}}};
constexpr PointType KingpostBasePoint = {320, 150};

// The sail's outline from the pocket and the battens: nose, starboard tip, along the trailing edge
// by the aft ends of the battens to the port tip, and back to the port leading edge.
constexpr TopViewMainSailPointsType AssembleTopViewMainSail() {
  const auto aft = [](SideType side, int batten) {
    return TopViewBattensBasePoints[side][batten][ForeAftType::Aft];
  };
  return {
      {{TopViewLEPocketBasePoints[1], TopViewLEPocketBasePoints[2], aft(SideType::Starboard, 1),
        aft(SideType::Starboard, 2), aft(SideType::Starboard, 3), aft(SideType::Starboard, 7),
        aft(SideType::Starboard, 8), aft(SideType::Port, 8), aft(SideType::Port, 7), aft(SideType::Port, 3),
        aft(SideType::Port, 2), aft(SideType::Port, 1), TopViewLEPocketBasePoints[6]}}};
}
constexpr TopViewMainSailPointsType TopViewMainSailBasePoints = AssembleTopViewMainSail();

// Copies a table, turned about the axis, scaled about it, then shifted by the offset.
void TransformPoints(std::span<const PointType> basePoints, std::span<PointType> points, PointType axis,
                     PointType screenOffset, double angleToRotate, double expansionRatio);

// The figures as a call draws them.
AirframeSideViewPointsType CalculteAirframeSideView(PointType screenOffset, double angleToRotate,
                                                    double expansionRatio);
WingSideViewPointsType CalculateWingSideView(PointType screenOffset, double angleToRotate,
                                             double expansionRatio);
// PitchShiftAngle swings the body, without turning it, so that its riser point follows an arc about
// the hang point.
PilotSideViewPointsType CalculatePilotSideView(PointType screenOffset, double angleToRotate,
                                               double pitchShiftAngle, double expansionRatio);

// Keel, king post, control-frame upright and, when large enough, the rigging wires.
void AirframeSideView(PointType screenOffset, double angleToRotate, double expansionRatio);
void WingSideView(PointType screenOffset, double angleToRotate, double expansionRatio);
// Pilot, airframe and wing; WeightShiftAngle swings the pilot fore and aft about the hang point.
void HangGliderSideView(PointType screenOffset, double angleToRotate, double weightShiftAngle,
                        double expansionRatio);
void HangGliderTopView(PointType screenOffset, double angleToRotate, double expansionRatio);

}  // namespace Hang2D
