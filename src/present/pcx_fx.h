// PcxFx: air flowing past a wing, animated without redrawing a pixel. The flow pictures paint their
// markers in eight pixel values, one for each phase of the movement; the effect re-points all eight
// at the backdrop colour, then lights one phase after another, so that the markers seem to travel
// along the streamlines, until the user presses a button. A flow effect ends on a still picture of
// the same situation; a flow transition shows up to four animated pictures in turn first. A wing
// drawn by the program can be laid over every picture at its own angle.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen_types.h"
#include "present/pcx_disp.h"

namespace PcxFx {

// Draws the program's wing side view (the glider layer's WingSideView) over a picture; nullptr when
// no wing is wanted.
using WingSideViewProcedure = void (*)(PointType screenOffset, double angleToRotate, double expansionRatio);

// One animated picture, then the still picture; the pages are flipped twice.
void FlowEffect(PcxDisp::ImageIdentifierType imageToAnimateId, std::string_view mainTitle,
                WingSideViewProcedure programGeneratedWing, double wingAngle,
                PcxDisp::ImageIdentifierType stillId, std::uint8_t& visualPage);

// Up to four animated pictures in turn, each with its own wing angle, then the still picture with the
// wing at the last angle used. The first is always animated; each other one unless it is NoImage.
void FlowTransitionEffect(PcxDisp::ImageIdentifierType imageToAnimateId1,
                          PcxDisp::ImageIdentifierType imageToAnimateId2,
                          PcxDisp::ImageIdentifierType imageToAnimateId3,
                          PcxDisp::ImageIdentifierType imageToAnimateId4, std::string_view mainTitle,
                          WingSideViewProcedure programGeneratedWing, double wingAngle1, double wingAngle2,
                          double wingAngle3, double wingAngle4, PcxDisp::ImageIdentifierType stillId,
                          std::uint8_t& visualPage);

}  // namespace PcxFx
