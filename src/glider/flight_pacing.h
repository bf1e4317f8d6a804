// FlightPacing: how the simulator keeps time. The model steps once every third timer tick, about six
// times a second: at that pace a 45-degree bank turns the glider some 50 degrees a second, as a hang
// glider turns at its trim speed (g tan(bank) / airspeed), and the bar has the authority over pitch
// that the model gives it. Between steps the picture is drawn at the display's rate, the attitude
// moving evenly from where it was shown when the model last stepped to where that step left it.
#pragma once

#include <cstdint>

namespace FlightPacing {

constexpr std::uint16_t TicksPerModelStep = 3;

struct AttitudeType {
  double Bank = 0.0;  // [0, 2 pi), as the model keeps it
  double Elevation = 0.0;
  double Heading = 0.0;
};

// The model's attitude now.
AttitudeType ModelAttitude();

// The attitude a fraction of the way from one to the other (the fraction held to 0 ... 1); bank
// and heading go the short way round the circle, and the bank comes back within [0, 2 pi).
AttitudeType Between(const AttitudeType& from, const AttitudeType& to, double fraction);

}  // namespace FlightPacing
