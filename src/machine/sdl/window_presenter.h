// WindowPresenter: puts the screen into the window, crisp and in the monitor's 4:3 shape (see
// WindowLayout). On graphics hardware SDL's renderer does the work: the screen through the palette
// into a texture, enlarged by whole numbers with nearest-neighbour into a second, then smoothly to
// the window. Where the renderer would run on the CPU (a software rasteriser such as Mesa's
// llvmpipe, as under Xvfb or in many virtual machines) the same picture is computed by
// SharpScaling into the window's own surface, which takes a small part of the time. A picture the
// same as the one on show is not presented again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/graph.h"
#include "machine/mouse_driver.h"
#include "machine/sdl/sharp_scaling.h"
#include "machine/sdl/window_layout.h"

namespace WindowPresenter {

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool SoftwareRasteriser(std::string_view glRenderer);

class Presenter {
 public:
  // Opens the way to draw in the window; Ready() is false, after one line on standard error, when
  // there is none.
  explicit Presenter(SDL_Window* window);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  bool Ready() const { return Renderer != nullptr || UsesSurface; }
  // Whether presenting waits for the display's refresh.
  bool WaitsForRefresh() const { return Renderer != nullptr && Synchronised; }
  // "renderer NAME" or "surface".
  std::string_view Way() const { return WayName; }

  // Shows the screen with the cursor (none when null). False when the picture is the one on show and
  // nothing else asks for it (a resize, an exposure: mustRedraw).
  bool Present(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor, bool mustRedraw);

 private:
  bool SameAsShown(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor) const;
  void Remember(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor);
  void PresentWithRenderer(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor);
  void PresentOnSurface(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor);

  SDL_Window* Window = nullptr;
  SDL_Renderer* Renderer = nullptr;
  bool Synchronised = false;
  bool UsesSurface = false;
  std::string_view WayName = "none";

  SDL_Texture* Screen = nullptr;  // the screen through the palette, streaming
  SDL_Texture* Sharp = nullptr;   // the screen enlarged by whole numbers, nearest-neighbour
  WindowLayout::Size ScreenSize, SharpSize;
  SharpScaling::Scaler Scaler;
  SDL_Surface* Staging = nullptr;  // for a window surface whose pixels are not XRGB8888

  // What is on show.
  std::vector<std::uint8_t> ShownPixels;
  std::array<Graph::Rgb, 16> ShownColours{};
  int ShownWidth = 0, ShownHeight = 0;
  bool ShownCursor = false;
  MouseDriver::CursorView ShownCursorView;
};

}  // namespace WindowPresenter
