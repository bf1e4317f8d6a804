// The presenter on SDL's driver that shows nothing: its renderer draws on the CPU, so the picture
// is computed into the window's surface, where the test can read it.
#include "machine/sdl/window_presenter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(WindowPresenter, TellsTheRasterisersThatRunOnTheCpu) {
  // The names come with versions and other words around them, so the match must find a part of the
  // text.
  for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                               "Mesa X11 swrast", "Google SwiftShader"})
    EXPECT_TRUE(WindowPresenter::SoftwareRasteriser(software)) << software;
  // The AMD name also contains "LLVM 15.0.6", so that word alone must not count as software. An
  // empty name is taken as hardware too.
  for (const char* hardware :
       {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6)",
        "NVIDIA GeForce GTX 1060/PCIe/SSE2", "virgl (Mesa Intel(R) Xe Graphics)", ""})
    EXPECT_FALSE(WindowPresenter::SoftwareRasteriser(hardware)) << hardware;
}

// Gives the tests a hidden 640x480 window and a blank 640x350 page in which colour 1 is red.
class SurfacePresenter : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL picks its video driver here, so the variable has to be set before this call.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Window = SDL_CreateWindow("test", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(Window, nullptr) << SDL_GetError();
    Page.assign(640 * 350, 0);
    Screen.Width = 640;
    Screen.Height = 350;
    // The view points into Page without owning it, so tests may change pixels in place but must
    // not resize the vector.
    Screen.Pixels = Page.data();
    Screen.Colours[1] = {63, 0, 0};
  }
  // This runs even when an ASSERT in SetUp failed, so the window may still be null.
  void TearDown() override {
    if (Window != nullptr)
      SDL_DestroyWindow(Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ::unsetenv("SDL_VIDEODRIVER");
  }

  std::uint32_t WindowPixel(int x, int y) const {
    SDL_Surface* surface = SDL_GetWindowSurface(Window);
    // The pitch is in bytes and a pixel takes four, hence the division. The mask drops the top
    // byte, which is no part of the colour.
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
  }

  SDL_Window* Window = nullptr;
  std::vector<std::uint8_t> Page;
  Graph::ScreenView Screen;
};

TEST_F(SurfacePresenter, ShowsTheScreenCrisplyAndPresentsOnlyAChangedPicture) {
  // The presenter is local to the test, so it is gone before TearDown destroys the window it uses.
  WindowPresenter::Presenter presenter(Window);
  ASSERT_TRUE(presenter.Ready());
  EXPECT_EQ(presenter.Way(), "surface");
  for (int y = 100; y < 350; ++y)  // red below row 100, black above
    std::fill_n(Page.begin() + y * 640, 640, std::uint8_t{1});
  // The result tells whether a picture was shown. The null pointer means no mouse cursor.
  EXPECT_TRUE(presenter.Present(Screen, nullptr, false));
  // Row 100 of 350 begins at row 137 of the window's 480.
  EXPECT_EQ(WindowPixel(320, 135), 0x000000u);
  // The boundary is at 100 * 480 / 350 = 137.1, so row 137 may hold a mixture. Rows 135 and 138
  // are clear of it.
  EXPECT_EQ(WindowPixel(320, 138), 0xFF0000u);

  EXPECT_FALSE(presenter.Present(Screen, nullptr, false)) << "the same picture";
  EXPECT_TRUE(presenter.Present(Screen, nullptr, true)) << "asked to redraw";
  MouseDriver::CursorView cursor;
  cursor.Visible = true;
  cursor.X = 10;
  cursor.Y = 10;
  cursor.Masks[16] = 0xFFFF;
  EXPECT_TRUE(presenter.Present(Screen, &cursor, false)) << "the cursor came";
  EXPECT_FALSE(presenter.Present(Screen, &cursor, false));
  // The page keeps its values and only a colour's meaning changes, so comparing pixels alone would
  // miss this.
  Screen.Colours[1] = {0, 63, 0};
  EXPECT_TRUE(presenter.Present(Screen, &cursor, false)) << "the palette changed";
  // Window row 400 shows screen row 291, which was filled with colour 1.
  EXPECT_EQ(WindowPixel(320, 400), 0x00FF00u);
  // The buffer's address stays the same, so the contents themselves have to be compared.
  Page[0] = 1;
  EXPECT_TRUE(presenter.Present(Screen, &cursor, false)) << "a pixel changed";
}

}  // namespace
