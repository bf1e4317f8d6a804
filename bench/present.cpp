// One present of a 640x350 page. The CPU's share of it for a renderer (the page through the palette
// into the streaming texture's pixels, and the cursor on top); the host's whole present, scaling
// and upload, both ways it has: the picture computed into the window's surface (as for a CPU
// rasteriser), and the renderer's two passes (enlarged by whole numbers, then smoothly), here
// through SDL's software renderer, at the default window and at full HD; a screenshot as the
// headless runner writes it, and one as F12 writes it; and the digest that the trace takes of a
// screen the user acts on; beside a memcpy of one page.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "machine/graph.h"
#include "machine/mouse_driver.h"
#include "machine/png_file.h"
#include "machine/screen_trace.h"
#include "machine/sdl/screen_picture.h"
#include "machine/sdl/screenshots.h"
#include "machine/sdl/window_presenter.h"
#include "page_copy.h"

namespace {

constexpr int Width = 640, Height = 350;

std::vector<std::uint8_t> Page() {
  std::vector<std::uint8_t> page(Width * Height);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      page[static_cast<std::size_t>(y * Width + x)] = static_cast<std::uint8_t>((x / 7 + y / 5) % 16);
    }
  }
  return page;
}

using PageCopyFloor::PageCopy;
BENCHMARK(PageCopy);

Graph::ScreenView Screen(const std::vector<std::uint8_t>& page) {
  Graph::ScreenView screen;
  screen.Width = Width;
  screen.Height = Height;
  screen.Pixels = page.data();
  for (std::size_t i = 0; i < screen.Colours.size(); ++i) {
    const auto level = static_cast<std::uint8_t>(i * 4);
    screen.Colours[i] = {level, static_cast<std::uint8_t>(63 - level), 21};
  }
  return screen;
}

MouseDriver::CursorView Cursor() {
  MouseDriver::CursorView cursor;
  cursor.Visible = true;
  cursor.X = 320;
  cursor.Y = 175;
  cursor.HotSpotX = 4;
  cursor.HotSpotY = 7;
  cursor.Masks.fill(0xF83F);
  return cursor;
}

void PresentOfOnePage(benchmark::State& state) {
  const std::vector<std::uint8_t> page = Page();
  const Graph::ScreenView screen = Screen(page);
  const MouseDriver::CursorView cursor = Cursor();
  std::vector<std::uint32_t> texture(static_cast<std::size_t>(Width * Height));
  for (auto _ : state) {
    ScreenPicture::Paint(screen, &cursor, texture.data(), Width);
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PresentOfOnePage);

// The host's present into a window of SDL's driver that shows nothing: everything up to the display
// itself. Arguments: the window's width and height, and 1 for the renderer's way (SDL's software
// renderer, all on the CPU), 0 for the computed picture on the window's surface.
void HostPresent(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  const bool renderer = state.range(2) != 0;
  if (renderer) {
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
  } else {
    ::unsetenv("SDL_RENDER_DRIVER");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, static_cast<int>(state.range(0)),
                                        static_cast<int>(state.range(1)), SDL_WINDOW_HIDDEN);
  {
    const std::vector<std::uint8_t> page = Page();
    const Graph::ScreenView screen = Screen(page);
    const MouseDriver::CursorView cursor = Cursor();
    WindowPresenter::Presenter presenter(window);
    if (!presenter.Ready() || (presenter.Way() == "surface") == renderer) {
      state.SkipWithError("not the way asked for");
    } else {
      for (auto _ : state)
        benchmark::DoNotOptimize(presenter.Present(screen, &cursor, true));
    }
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ::unsetenv("SDL_RENDER_DRIVER");
}
BENCHMARK(HostPresent)
    ->ArgNames({"width", "height", "renderer"})
    ->Args({640, 480, 0})
    ->Args({640, 480, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1});

// A screenshot, written into the temporary directory: 1 as the headless runner's shot, one pixel a
// screen pixel; 2 as F12's, at the monitor's shape.
void Screenshot(benchmark::State& state) {
  const std::vector<std::uint8_t> page = Page();
  const Graph::ScreenView screen = Screen(page);
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("ridgelift-bench-shot-" + std::to_string(::getpid()) + ".png");
  for (auto _ : state) {
    const bool written =
        state.range(0) == 1 ? PngFile::WriteScreen(file, screen) : Screenshots::Save(file, screen);
    if (!written) {
      state.SkipWithError("cannot write the shot");
      break;
    }
  }
  std::filesystem::remove(file);
}
BENCHMARK(Screenshot)->ArgName("kind")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void ScreenDigestOfOnePage(benchmark::State& state) {
  const std::vector<std::uint8_t> page = Page();
  const Graph::ScreenView screen = Screen(page);
  for (auto _ : state)
    benchmark::DoNotOptimize(ScreenTrace::Digest(screen));
}
BENCHMARK(ScreenDigestOfOnePage);

}  // namespace

int main(int argc, char** argv) {
  return PageCopyFloor::RunBenchmarks(argc, argv);
}
