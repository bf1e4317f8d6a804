#include "platform/init_graf.h"

#include "machine/console.h"
#include "machine/graph.h"
#include "machine/program_exit.h"
#include "machine/trace.h"

namespace InitGraf {
namespace {

constexpr FatalMessageType BuiltInAbortMessage = {
    "IMPORTANT: (Prior to accessing text file) The",
    "program has terminated as a result of a fault. In",
    "order for the fault to be fixed could you please",
    "write down EXACTLY the message which follows, and",
    "forward it to Quorvane.",
    "",
    "The message is:",
};

constexpr int ReportColor = 14;  // yellow
constexpr int NormalTextColor = 7;
constexpr int NormalBackground = 0;
constexpr char Bell = '\a';

struct InitGrafState {
  std::int16_t GraphDriver = 0;
  std::int16_t GraphMode = 0;
  std::uint16_t MaxX = 0;
  std::uint16_t MaxY = 0;
  std::uint16_t MaxColor = 0;
  std::int16_t ErrorCode = 0;
  bool PagingOk = false;
  double XScale = 0.0;
  std::uint8_t CharacterDepth = 0;
  std::uint8_t CharacterWidth = 0;
  FatalMessageType AbortMessageArray = BuiltInAbortMessage;
};
InitGrafState Module;

// The faults of starting graphics that are reported as a plain console line, not as the report.
[[noreturn]] void EndWithConsoleLine(std::string_view line) {
  Console::WriteLine(line);
  throw ProgramExit(ExitCodes::Fault);
}

}  // namespace

void StartModule() {
  Module = InitGrafState{};
  RegisterDriversAndFonts();
}

void RegisterDriversAndFonts() {
  if (Graph::RegisterBGIdriver(Graph::VgaDriverToken()) < 0)
    Abort("InitGraf: EGA/VGA driver not found in EXE file!");
}

void SetUpBGIdriverAndMode(BgiDriverType bgiDriver, BgiModeType bgiMode) {
  Module.PagingOk = false;
  if (bgiDriver != BgiDriverType::VgaBgiDriver)
    Abort("SetUpBGIdriverAndMode; bad bgiDriver request passed in.");
  Module.GraphDriver = Graph::VGA;
  switch (bgiMode) {
    case BgiModeType::Low:
      Module.GraphMode = Graph::VGALo;
      Module.PagingOk = true;
      break;
    case BgiModeType::Medium:
      Module.GraphMode = Graph::VGAMed;
      Module.PagingOk = true;
      break;
    case BgiModeType::High:
      Module.GraphMode = Graph::VGAHi;
      break;
    default:
      EndWithConsoleLine("SetUpBGIdriverAndMode; bad bgiMode request passed in.");
  }

  std::int16_t driver = Module.GraphDriver;
  std::int16_t mode = Module.GraphMode;
  Graph::InitGraph(driver, mode, "");
  Module.ErrorCode = Graph::GraphResult();
  if (Module.ErrorCode != Graph::grOk) {
    Console::WriteLine("Graphics error: " + Graph::GraphErrorMsg(Module.ErrorCode));
    EndWithConsoleLine(Module.ErrorCode == Graph::grFileNotFound ? "BGI driver not found."
                                                                 : "Graph.InitGraph failed.");
  }

  Module.MaxColor = Graph::GetMaxColor();
  Module.MaxX = static_cast<std::uint16_t>(Graph::GetMaxX());
  Module.MaxY = static_cast<std::uint16_t>(Graph::GetMaxY());
  Module.XScale = Module.MaxX * ScreenPhysicalHeightDividedByWidth / Module.MaxY;
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
  Module.CharacterDepth = static_cast<std::uint8_t>(Graph::TextHeight("M"));
  Module.CharacterWidth = static_cast<std::uint8_t>(Graph::TextWidth("M"));
  Trace::Event({"mode", std::to_string(Module.MaxX + 1) + "x" + std::to_string(Module.MaxY + 1)});
}

void ChangeBgiDriver(BgiDriverType bgiDriver, BgiModeType bgiMode) {
  Graph::CloseGraph();
  SetUpBGIdriverAndMode(bgiDriver, bgiMode);
}

void StatusLine(std::string_view msg, ColorType color) {
  const auto letterHeight = static_cast<std::int16_t>(Graph::TextHeight("M"));
  const auto maxX = static_cast<std::int16_t>(Module.MaxX);
  const auto maxY = static_cast<std::int16_t>(Module.MaxY);
  Graph::SetTextJustify(Graph::CenterText, Graph::TopText);
  Graph::SetFillStyle(Graph::EmptyFill, 0);
  Graph::Bar(0, static_cast<std::int16_t>(maxY - (letterHeight + 2)), maxX, maxY);
  Graph::SetColor(color);
  Graph::OutTextXY(static_cast<std::int16_t>(maxX / 2), static_cast<std::int16_t>(maxY - letterHeight), msg);
  Graph::SetTextJustify(Graph::LeftText, Graph::TopText);
}

void Abort(std::string_view messageString) {
  if (Graph::GraphicsActive())
    Graph::CloseGraph();
  Console::WriteLine(std::string(1, Bell));
  Console::WriteLine();
  Console::WriteLine();
  for (const FatalMessageLineType& line : Module.AbortMessageArray)
    Console::WriteLine(line);
  Console::WriteLine();
  Console::TextColor(ReportColor);
  Console::WriteLine(BoundedString<255>(messageString));
  Console::TextColor(NormalTextColor);
  Console::TextBackground(NormalBackground);
  Console::WriteLine();
  Console::WriteLine();
  throw ProgramExit(ExitCodes::Fault);
}

std::string IntegerToString(std::int32_t number) {
  return std::to_string(number);
}

std::int16_t GraphDriver() {
  return Module.GraphDriver;
}
std::int16_t GraphMode() {
  return Module.GraphMode;
}
std::uint16_t MaxX() {
  return Module.MaxX;
}
std::uint16_t MaxY() {
  return Module.MaxY;
}
std::uint16_t MaxColor() {
  return Module.MaxColor;
}
std::int16_t ErrorCode() {
  return Module.ErrorCode;
}
bool PagingOk() {
  return Module.PagingOk;
}
double XScale() {
  return Module.XScale;
}
std::uint8_t CharacterDepth() {
  return Module.CharacterDepth;
}
std::uint8_t CharacterWidth() {
  return Module.CharacterWidth;
}

FatalMessageType& AbortMessageArray() {
  return Module.AbortMessageArray;
}

}  // namespace InitGraf
