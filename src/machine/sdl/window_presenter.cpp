#include "machine/sdl/window_presenter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "machine/sdl/screen_picture.h"
#include "machine/trace.h"

namespace WindowPresenter {
namespace {

constexpr unsigned GlRendererName = 0x1F01;  // GL_RENDERER

// Whether the OpenGL behind an SDL renderer draws on the CPU. The renderer's context is current
// once it has been made.
bool RunsOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0)
    return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0)
    return true;
  const std::string_view name = info.name != nullptr ? info.name : "";
  if (!name.starts_with("opengl") || SDL_GL_GetCurrentContext() == nullptr)
    return false;
  using GetStringType = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetStringType>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* glRenderer = getString != nullptr ? getString(GlRendererName) : nullptr;
  return glRenderer != nullptr && SoftwareRasteriser(reinterpret_cast<const char*>(glRenderer));
}

SDL_Texture* EnsureTexture(SDL_Renderer* renderer, SDL_Texture* texture, WindowLayout::Size& has,
                           WindowLayout::Size wanted, int access, SDL_ScaleMode scaling) {
  if (texture != nullptr && has == wanted)
    return texture;
  if (texture != nullptr)
    SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, access, wanted.Width, wanted.Height);
  if (texture != nullptr)
    SDL_SetTextureScaleMode(texture, scaling);
  has = wanted;
  return texture;
}

}  // namespace

bool SoftwareRasteriser(std::string_view glRenderer) {
  for (const std::string_view software :
       {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SwiftShader"}) {
    if (glRenderer.find(software) != std::string_view::npos)
      return true;
  }
  return false;
}

Presenter::Presenter(SDL_Window* window) : Window(window) {
  Renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // A renderer the user named is the user's choice, even one that draws on the CPU.
  const bool named = std::getenv("SDL_RENDER_DRIVER") != nullptr;
  if (Renderer == nullptr || (!named && RunsOnTheCpu(Renderer))) {
    if (Renderer != nullptr)
      SDL_DestroyRenderer(Renderer);
    Renderer = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    UsesSurface = SDL_GetWindowSurface(window) != nullptr;
  }
  if (Renderer == nullptr && !UsesSurface)
    Renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (UsesSurface) {
    WayName = "surface";
  } else if (Renderer != nullptr) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(Renderer, &info);
    WayName = info.name != nullptr ? info.name : "renderer";
    Synchronised = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  } else {
    std::cerr << "ridgelift: cannot draw in a window: " << SDL_GetError() << '\n';
    return;
  }
  Trace::Event({"present", WayName});
}

Presenter::~Presenter() {
  if (Staging != nullptr)
    SDL_FreeSurface(Staging);
  if (Sharp != nullptr)
    SDL_DestroyTexture(Sharp);
  if (Screen != nullptr)
    SDL_DestroyTexture(Screen);
  if (Renderer != nullptr)
    SDL_DestroyRenderer(Renderer);
}

bool Presenter::SameAsShown(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor) const {
  const bool cursorShown = cursor != nullptr && cursor->Visible;
  if (screen.Pixels == nullptr || screen.Width != ShownWidth || screen.Height != ShownHeight ||
      screen.Colours != ShownColours || cursorShown != ShownCursor ||
      (cursorShown && *cursor != ShownCursorView))
    return false;
  return std::memcmp(screen.Pixels, ShownPixels.data(), ShownPixels.size()) == 0;
}

void Presenter::Remember(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor) {
  ShownWidth = screen.Pixels != nullptr ? screen.Width : 0;
  ShownHeight = screen.Pixels != nullptr ? screen.Height : 0;
  ShownPixels.assign(screen.Pixels, screen.Pixels + static_cast<std::ptrdiff_t>(ShownWidth) * ShownHeight);
  ShownColours = screen.Colours;
  ShownCursor = cursor != nullptr && cursor->Visible;
  ShownCursorView = ShownCursor ? *cursor : MouseDriver::CursorView{};
}

bool Presenter::Present(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor,
                        bool mustRedraw) {
  if (!Ready() || (!mustRedraw && SameAsShown(screen, cursor)))
    return false;
  Remember(screen, cursor);
  if (UsesSurface) {
    PresentOnSurface(screen, cursor);
  } else {
    PresentWithRenderer(screen, cursor);
  }
  return true;
}

void Presenter::PresentOnSurface(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor) {
  SDL_Surface* surface = SDL_GetWindowSurface(Window);
  if (surface == nullptr)
    return;
  const Uint32 format = surface->format->format;
  const bool direct = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
  if (!direct && (Staging == nullptr || Staging->w != surface->w || Staging->h != surface->h)) {
    if (Staging != nullptr)
      SDL_FreeSurface(Staging);
    Staging = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
  }
  SDL_Surface* target = direct ? surface : Staging;
  if (target == nullptr || SDL_LockSurface(target) != 0)
    return;
  Scaler.Paint(screen, cursor, {target->w, target->h}, static_cast<std::uint32_t*>(target->pixels),
               target->pitch / static_cast<int>(sizeof(std::uint32_t)));
  SDL_UnlockSurface(target);
  if (!direct)
    SDL_BlitSurface(Staging, nullptr, surface, nullptr);
  SDL_UpdateWindowSurface(Window);
}

void Presenter::PresentWithRenderer(const Graph::ScreenView& screen, const MouseDriver::CursorView* cursor) {
  SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
  if (screen.Pixels == nullptr || screen.Width <= 0 || screen.Height <= 0) {
    SDL_RenderClear(Renderer);
    SDL_RenderPresent(Renderer);
    return;
  }
  Screen = EnsureTexture(Renderer, Screen, ScreenSize, {screen.Width, screen.Height},
                         SDL_TEXTUREACCESS_STREAMING, SDL_ScaleModeNearest);
  void* pixels = nullptr;
  int pitch = 0;
  if (Screen == nullptr || SDL_LockTexture(Screen, nullptr, &pixels, &pitch) != 0)
    return;
  ScreenPicture::Paint(screen, cursor, static_cast<std::uint32_t*>(pixels),
                       pitch / static_cast<int>(sizeof(std::uint32_t)));
  SDL_UnlockTexture(Screen);

  WindowLayout::Size output;
  SDL_GetRendererOutputSize(Renderer, &output.Width, &output.Height);
  const WindowLayout::Rect picture = WindowLayout::PictureRect(output);
  const SDL_Rect target{picture.X, picture.Y, picture.Width, picture.Height};
  SDL_Texture* shown = Screen;
  if (SDL_RenderTargetSupported(Renderer) == SDL_TRUE) {
    Sharp = EnsureTexture(Renderer, Sharp, SharpSize, WindowLayout::SharpSize(ScreenSize, picture),
                          SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeLinear);
    if (Sharp != nullptr && SDL_SetRenderTarget(Renderer, Sharp) == 0) {
      SDL_RenderCopy(Renderer, Screen, nullptr, nullptr);
      SDL_SetRenderTarget(Renderer, nullptr);
      shown = Sharp;
    }
  }
  SDL_RenderClear(Renderer);
  SDL_RenderCopy(Renderer, shown, nullptr, &target);
  SDL_RenderPresent(Renderer);
}

}  // namespace WindowPresenter
