// Speed of the presentation framework, each subject beside a memcpy of one 640x350 page measured in
// the same run: the column xPageCopy gives its time in page copies.
//   ShowTextPage      a full text page: backdrop, strap, subtitle and 14 lines with colour markers,
//                     drawn on the hidden page, tinted and shown
//   QuestionBox       a question box with two question lines, six options and a prompt
//   FullScreenPicture a 640x350 picture read from its library, decoded and shown on a page
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "machine/dos.h"
#include "machine/pcx.h"
#include "machine/picture_library.h"
#include "page_copy.h"
#include "platform/init_graf.h"
#include "platform/misc.h"
#include "present/mult.h"
#include "present/pcx_disp.h"
#include "present/text_disp.h"
#include "present/text_types.h"

namespace {

using PageCopyFloor::PageBytes;

// The working mode, fresh, for the life of one benchmark.
class Screen {
 public:
  Screen() {
    InitGraf::StartModule();
    InitGraf::SetUpBGIdriverAndMode(InitGraf::BgiDriverType::VgaBgiDriver, InitGraf::BgiModeType::Medium);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
};

void ShowTextPage(benchmark::State& state) {
  const Screen screen;
  QuestionArrayType lines;
  for (int line = 1; line <= 14; ++line) {
    lines[line] = line % 3 == 0 ? "The ^Hangle of attack^a is the angle between the wing's"
                                : "chord and the air flowing past it, not the horizon.";
  }
  ScreenText.TitleString = "Principles of flight";
  ScreenText.SubtitleString = "Lift";
  ScreenText.Tint = TintType::BlueTint;
  ScreenText.WholeOrPartialGliderArt = WholeOrPartialGliderArtType::Whole;
  std::uint8_t visualPage = 0;
  for (auto _ : state) {
    ScreenText.StringsArray = lines;
    TextDisp::ShowText(visualPage);
  }
}

void QuestionBox(benchmark::State& state) {
  const Screen screen;
  Mult::MultInfoType question;
  Mult::DefaultColors(question.OptionsInfo);
  QuestionArrayType questionLines;
  questionLines[1] = "What should you do before your first flight";
  questionLines[2] = "on a hang glider or a paraglider?";
  QuestionArrayType options;
  for (int option = 1; option <= 6; ++option)
    options[option] = "Learn with a qualified instructor at a school.";
  options[11] = "Choose one of the above.";
  for (auto _ : state) {
    question.QuestionArray = questionLines;
    ScreenText.StringsArray = options;
    Mult::ShowMult(question);
  }
}

// Runs of random lengths and colours, as a painted and dithered picture has them.
std::vector<std::uint8_t> PaintedPixels() {
  std::mt19937 random(1);
  std::vector<std::uint8_t> pixels;
  pixels.reserve(PageBytes);
  while (pixels.size() < PageBytes) {
    const auto run = std::min<std::size_t>(1 + random() % 24, PageBytes - pixels.size());
    pixels.insert(pixels.end(), run, static_cast<std::uint8_t>(random() % 16));
  }
  return pixels;
}

void FullScreenPicture(benchmark::State& state) {
  const Screen screen;
  const auto directory =
      std::filesystem::temp_directory_path() / ("ridgelift-bench-presentation-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const std::vector<PictureLibrary::NewMember> members{
      {"antares.pcx", Pcx::Encode(640, 350, PaintedPixels(), {})}};
  const std::vector<std::uint8_t> library = PictureLibrary::Write(members);
  std::ofstream(directory / "images4.hg", std::ios::binary)
      .write(reinterpret_cast<const char*>(library.data()), static_cast<std::streamsize>(library.size()));
  Dos::SetCurrentDirectory(directory, 'C', {.VolumeLabel = "", .CapacityBytes = std::nullopt});
  Dos::SetCommandLine("C:\\RIDGELIF.EXE", {});
  Misc::StartModule();
  PcxDisp::StartModule();
  PcxDisp::OpenLibrary(PcxDisp::WhichLibraryType::MainLib);
  for (auto _ : state) {
    PcxDisp::DisplayPcxFileWithoutResettingGraphics(PcxDisp::ImageIdentifierType::Antares, 0, 1);
  }
  PcxDisp::StartModule();
  std::filesystem::remove_all(directory);
}

using PageCopyFloor::PageCopy;
BENCHMARK(PageCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowTextPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuestionBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullScreenPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return PageCopyFloor::RunBenchmarks(argc, argv);
}
