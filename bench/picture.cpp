// Full-screen pictures decoded and put into a page, beside a memcpy of one page (the floor) and
// beside SDL2_image's PCX loader reading the same bytes from memory: a generated scene, and the
// main menu's picture as the build's libraries hold it, painted and dithered.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "machine/pcx.h"
#include "machine/picture_library.h"
#include "page_copy.h"

namespace {

constexpr int Width = 640;
constexpr int Height = 350;
using PageCopyFloor::PageBytes;

// A painted scene as the libraries hold them: a sky dithered between two blues, bands of ground,
// a field of fine texture, and flat shapes, so that the data mixes long runs with single bytes.
std::vector<std::uint8_t> ScenePixels() {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  std::vector<std::uint8_t> pixels(PageBytes);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      std::uint8_t value;
      if (y < 150) {
        value = bayer[y % 4][x % 4] < y * 16 / 150 ? 9 : 11;
      } else if (y < 250) {
        value = static_cast<std::uint8_t>(2 + (y - 150) / 25);
      } else {
        const unsigned hash = (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
        value = static_cast<std::uint8_t>(hash >> 29 ? 2 : 10);
      }
      if ((x - 400) * (x - 400) + (y - 120) * (y - 120) * 2 < 3600)
        value = 15;
      if (x > 80 && x < 200 && y > 180 && y < 300)
        value = 6;
      pixels[static_cast<std::size_t>(y * Width + x)] = value;
    }
  }
  return pixels;
}

const std::vector<std::uint8_t>& SceneFile() {
  static const std::vector<std::uint8_t> file = Pcx::Encode(Width, Height, ScenePixels(), {});
  return file;
}

// The main menu's picture from the built library; empty, and its benchmarks skipped, when the
// library cannot be read.
const std::vector<std::uint8_t>& DrawnFile() {
  static const std::vector<std::uint8_t> file = [] {
    PictureLibrary::Library library;
    if (PictureLibrary::Open(RIDGELIFT_BENCH_DATA_DIR "/images4.hg", library) != PictureLibrary::Result::Ok)
      return std::vector<std::uint8_t>{};
    const PictureLibrary::Member* member = PictureLibrary::Find(library, "MAINMENU.PCX");
    if (member == nullptr)
      return std::vector<std::uint8_t>{};
    const std::span<const std::uint8_t> bytes = PictureLibrary::MemberBytes(library, *member);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  }();
  return file;
}

using PageCopyFloor::PageCopy;
BENCHMARK(PageCopy);

void DecodeIntoPage(benchmark::State& state, const std::vector<std::uint8_t>& (*pictureFile)()) {
  const std::vector<std::uint8_t>& file = pictureFile();
  Pcx::Picture picture;
  std::vector<std::uint8_t> page(PageBytes);
  for (auto _ : state) {
    if (Pcx::Decode(file, picture) != Pcx::Result::Ok) {
      state.SkipWithError("the picture does not decode");
      break;
    }
    std::memcpy(page.data(), picture.Pixels.data(), PageBytes);
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
}

void SdlImageLoadPcx(benchmark::State& state, const std::vector<std::uint8_t>& (*pictureFile)()) {
  const std::vector<std::uint8_t>& file = pictureFile();
  for (auto _ : state) {
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_Surface* surface = IMG_LoadPCX_RW(source);
    SDL_RWclose(source);
    if (surface == nullptr) {
      state.SkipWithError("SDL2_image cannot read the picture");
      break;
    }
    benchmark::DoNotOptimize(surface->pixels);
    SDL_FreeSurface(surface);
  }
}

BENCHMARK_CAPTURE(DecodeIntoPage, Scene, SceneFile);
BENCHMARK_CAPTURE(SdlImageLoadPcx, Scene, SceneFile);
BENCHMARK_CAPTURE(DecodeIntoPage, MainMenu, DrawnFile);
BENCHMARK_CAPTURE(SdlImageLoadPcx, MainMenu, DrawnFile);

// The page-copy column, and at the end how many times as long SDL2_image's loader takes as ours
// on each picture.
class LoaderRatioReporter : public PageCopyFloor::RatioReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    RatioReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.aggregate_name == "median" || (run.aggregate_name.empty() && !Medians.count(name))) {
        Times[name] = run.GetAdjustedRealTime();
        if (run.aggregate_name == "median")
          Medians.insert(name);
      }
    }
  }
  void Finalize() override {
    RatioReporter::Finalize();
    const std::string ourName = "DecodeIntoPage/";
    for (const auto& [name, ours] : Times) {
      if (!name.starts_with(ourName))
        continue;
      const std::string picture = name.substr(ourName.size());
      const auto theirs = Times.find("SdlImageLoadPcx/" + picture);
      if (ours > 0 && theirs != Times.end() && theirs->second > 0)
        std::printf("%s: SDL2_image's loader takes %.1f x as long as DecodeIntoPage\n", picture.c_str(),
                    theirs->second / ours);
    }
  }

 private:
  std::map<std::string, double> Times;
  std::set<std::string> Medians;
};

}  // namespace

int main(int argc, char** argv) {
  return PageCopyFloor::RunBenchmarks<LoaderRatioReporter>(argc, argv);
}
