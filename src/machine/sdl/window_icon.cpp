#include "machine/sdl/window_icon.h"

#include <span>
#include <string>
#include <vector>

#include "machine/png_file.h"

namespace WindowIcon {

void SetOn(SDL_Window* window) {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::string error;
  const std::span<const std::uint8_t> picture(WindowIconPicture::Bytes, WindowIconPicture::ByteCount);
  if (!PngFile::ReadRgba(picture, width, height, rgba, error))
    return;
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr)
    return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace WindowIcon
