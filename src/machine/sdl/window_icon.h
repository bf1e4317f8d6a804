// WindowIcon: the program's icon on its window, from the PNG that the build renders from the
// launcher's picture and builds into the program.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace WindowIconPicture {
extern const std::uint8_t Bytes[];  // the PNG
extern const std::size_t ByteCount;
}  // namespace WindowIconPicture

namespace WindowIcon {

// Sets the icon; a window without one is no fault, so a picture that cannot be read is passed over.
void SetOn(SDL_Window* window);

}  // namespace WindowIcon
