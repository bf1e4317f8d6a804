// Graph: a BGI-style raster library over 16-colour page buffers.
//
// The calls, their arguments and their behaviour are the BGI-style ones of a 16-colour EGA/VGA
// driver, as far as this system uses them. Pages are byte buffers, one byte per pixel
// holding a pixel value 0-15. What is shown is the visual page seen through the palette: each pixel
// value points at one of 64 slots, and each slot holds a 6-bit red, green and blue.
//
// Coordinates given to drawing calls are relative to the current viewport; with clipping on, nothing
// is drawn outside it. Drawing goes to the active page. Colour numbers given to SetColor,
// SetFillStyle and PutPixel are reduced to their low four bits (56 draws pixel value 8).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Graph {

// Drivers, modes and results, with their BGI-style numbers.
constexpr std::int16_t Detect = 0;
constexpr std::int16_t VGA = 9;
constexpr std::int16_t VGALo = 0;   // 640x200, 16 colours, four pages
constexpr std::int16_t VGAMed = 1;  // 640x350, 16 colours, two pages
constexpr std::int16_t VGAHi = 2;   // 640x480, 16 colours, one page

constexpr std::int16_t grOk = 0;
constexpr std::int16_t grNoInitGraph = -1;
constexpr std::int16_t grNotDetected = -2;
constexpr std::int16_t grFileNotFound = -3;
constexpr std::int16_t grInvalidDriver = -4;
constexpr std::int16_t grNoLoadMem = -5;
constexpr std::int16_t grError = -11;
constexpr std::int16_t grInvalidMode = -10;

// Line styles and thicknesses.
constexpr std::uint16_t SolidLn = 0;
constexpr std::uint16_t DottedLn = 1;
constexpr std::uint16_t CenterLn = 2;
constexpr std::uint16_t DashedLn = 3;
constexpr std::uint16_t UserBitLn = 4;
constexpr std::uint16_t NormWidth = 1;
constexpr std::uint16_t ThickWidth = 3;

// Fill patterns: the system uses only these two.
constexpr std::uint16_t EmptyFill = 0;  // the background colour (pixel value 0)
constexpr std::uint16_t SolidFill = 1;

// Write modes (SetWriteMode: lines, rectangles, polylines) and PutImage operations.
constexpr std::int16_t CopyPut = 0;
constexpr std::int16_t XORPut = 1;
constexpr std::int16_t OrPut = 2;
constexpr std::int16_t AndPut = 3;
constexpr std::int16_t NotPut = 4;

// Text.
constexpr std::uint16_t DefaultFont = 0;
constexpr std::uint16_t HorizDir = 0;
constexpr std::uint16_t VertDir = 1;  // turned on end, reading upwards
constexpr std::uint16_t LeftText = 0;
constexpr std::uint16_t CenterText = 1;
constexpr std::uint16_t RightText = 2;
constexpr std::uint16_t BottomText = 0;
constexpr std::uint16_t TopText = 2;

struct PointType {
  std::int16_t X = 0;
  std::int16_t Y = 0;
  friend bool operator==(const PointType&, const PointType&) = default;
};

struct ViewPortType {
  std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Clip = true;
};

// Start and end. InitGraph accepts the VGA driver (or Detect, which picks VGA and VGAHi) and the
// three VGA modes, and leaves its result for GraphResult. As BGI-style libraries do, it clears every
// page and sets the defaults: the standard palette, the full-screen viewport with clipping, active
// and visual page 0, colour 15, solid 1-pixel lines, solid fill in colour 15, copy mode, the default
// font horizontal at size 1, justification left and top.
std::int16_t RegisterBGIdriver(const void* driver);  // the built-in driver token: VgaDriverToken()
const void* VgaDriverToken();
void InitGraph(std::int16_t& graphDriver, std::int16_t& graphMode, std::string_view pathToDriver);
void CloseGraph();
std::int16_t GraphResult();  // the last result, cleared by reading it
std::string GraphErrorMsg(std::int16_t errorCode);
bool GraphicsActive();

std::int16_t GetMaxX();
std::int16_t GetMaxY();
std::uint16_t GetMaxColor();
std::int16_t GetGraphMode();
void GetAspectRatio(std::uint16_t& xAsp, std::uint16_t& yAsp);

// Viewports and pages.
void SetViewPort(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, bool clip);
void GetViewSettings(ViewPortType& viewPort);
void ClearViewPort();
void SetActivePage(std::uint16_t page);
void SetVisualPage(std::uint16_t page);
std::uint16_t GetActivePage();
std::uint16_t GetVisualPage();

// Drawing state.
void SetColor(std::uint16_t color);
std::uint16_t GetColor();
void SetFillStyle(std::uint16_t pattern, std::uint16_t color);
void SetLineStyle(std::uint16_t lineStyle, std::uint16_t pattern, std::uint16_t thickness);
void SetWriteMode(std::int16_t mode);

// Drawing.
void PutPixel(std::int16_t x, std::int16_t y, std::uint16_t color);
std::uint16_t GetPixel(std::int16_t x, std::int16_t y);
void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void MoveTo(std::int16_t x, std::int16_t y);
void LineTo(std::int16_t x, std::int16_t y);
void Rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void DrawPoly(std::span<const PointType> points);
void FillPoly(std::span<const PointType> points);  // filled in the fill style, outlined in the colour
void Circle(std::int16_t x, std::int16_t y, std::uint16_t radius);
void Arc(std::int16_t x, std::int16_t y, std::int16_t startAngle, std::int16_t endAngle,
         std::uint16_t radius);
void Ellipse(std::int16_t x, std::int16_t y, std::int16_t startAngle, std::int16_t endAngle,
             std::uint16_t xRadius, std::uint16_t yRadius);
void PieSlice(std::int16_t x, std::int16_t y, std::int16_t startAngle, std::int16_t endAngle,
              std::uint16_t radius);
void FillEllipse(std::int16_t x, std::int16_t y, std::uint16_t xRadius, std::uint16_t yRadius);

// Text in the 8x8 font, at size 1 (8x8) or larger multiples.
void SetTextStyle(std::uint16_t font, std::uint16_t direction, std::uint16_t charSize);
void SetTextJustify(std::uint16_t horizontal, std::uint16_t vertical);
std::uint16_t TextHeight(std::string_view text);
std::uint16_t TextWidth(std::string_view text);
void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text);

// Images: ImageSize gives the bytes a GetImage of the rectangle needs (the BGI-style planar layout);
// 0 with GraphResult grError when that is 64 KiB or more.
std::uint16_t ImageSize(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void GetImage(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::span<std::uint8_t> bitMap);
void PutImage(std::int16_t x, std::int16_t y, std::span<const std::uint8_t> bitMap, std::int16_t operation);

// Palette: SetPalette points a pixel value at a slot (0-63); SetRGBPalette sets a slot's colour
// (each channel 0-63). Both show at once on every page.
void SetPalette(std::uint16_t colorNum, std::int16_t slot);
void SetRGBPalette(std::int16_t slot, std::int16_t red, std::int16_t green, std::int16_t blue);

// What the host needs to show the screen.
struct Rgb {
  std::uint8_t Red = 0, Green = 0, Blue = 0;  // 0-63 each
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
struct ScreenView {
  int Width = 0;
  int Height = 0;
  const std::uint8_t* Pixels = nullptr;  // the visual page, Width x Height pixel values
  std::array<Rgb, 16> Colours{};         // pixel value -> colour through the palette in force
};
ScreenView VisibleScreen();
// Grows whenever something that the visible screen shows may have changed: drawing on the visual
// page, a page flip, a palette change, a mode change.
std::uint64_t DisplayGeneration();
// The pixels of a page of the current mode, row by row (for tests and screenshots).
std::span<const std::uint8_t> PagePixels(std::uint16_t page);

// Not a BGI-style call: copies a block of pixel values (width x height, row by row) to the active page with
// its top-left at (x, y) of the viewport, clipped like every drawing call. Pictures are shown by it.
void PutPixelBlock(std::int16_t x, std::int16_t y, int width, int height,
                   std::span<const std::uint8_t> pixels);

}  // namespace Graph
