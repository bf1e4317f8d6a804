// InitGraf: starts and restarts graphics in the three VGA modes, publishes the screen metrics, writes
// the status line, and holds the fatal error report, the system's one way of ending after a fault.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "machine/bounded_string.h"
#include "platform/screen_types.h"

namespace InitGraf {

enum class BgiDriverType : std::uint8_t { VgaBgiDriver = 0, McgaBgiDriver = 1, EgaBgiDriver = 2 };
enum class BgiModeType : std::uint8_t { High = 0, Medium = 1, Low = 2 };

constexpr int FatalMessageLines = 7;
using FatalMessageLineType = BoundedString<55>;
using FatalMessageType = std::array<FatalMessageLineType, FatalMessageLines>;

constexpr double ScreenPhysicalHeightDividedByWidth = 0.74;

// Module start: the built-in report lines, and the driver registered (a failure is fatal).
void StartModule();
void RegisterDriversAndFonts();

void SetUpBGIdriverAndMode(BgiDriverType bgiDriver, BgiModeType bgiMode);
void ChangeBgiDriver(BgiDriverType bgiDriver, BgiModeType bgiMode);

void StatusLine(std::string_view msg, ColorType color);

// The fatal error report: closes graphics, writes the request lines and the message, ends with 1.
[[noreturn]] void Abort(std::string_view messageString);

std::string IntegerToString(std::int32_t number);

// The metrics of the mode in force, written only here.
std::int16_t GraphDriver();
std::int16_t GraphMode();
std::uint16_t MaxX();
std::uint16_t MaxY();
std::uint16_t MaxColor();
std::int16_t ErrorCode();
bool PagingOk();
double XScale();
std::uint8_t CharacterDepth();
std::uint8_t CharacterWidth();

// The seven lines above every fault message; the global texts loader replaces them.
FatalMessageType& AbortMessageArray();

}  // namespace InitGraf
